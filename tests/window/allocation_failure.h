#pragma once
// Makes every allocation through operator new of at least `minimumSize` bytes fail with
// std::bad_alloc while the object lives: how a hostile file meets a full memory.
#include <cstddef>

class ScopedAllocationFailure {
 public:
  explicit ScopedAllocationFailure(std::size_t minimumSize);
  ~ScopedAllocationFailure();
  ScopedAllocationFailure(const ScopedAllocationFailure&) = delete;
  ScopedAllocationFailure& operator=(const ScopedAllocationFailure&) = delete;
};
