/*
 * Replaces global operator new and delete so that, while a ScopedAllocationFailure lives, requests
 * of at least its threshold throw std::bad_alloc.
 */
#include "tests/window/allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> gFailFrom{0};  // 0: nothing fails
}

ScopedAllocationFailure::ScopedAllocationFailure(std::size_t minimumSize) { gFailFrom = minimumSize; }
ScopedAllocationFailure::~ScopedAllocationFailure() { gFailFrom = 0; }

void* operator new(std::size_t size) {
  const std::size_t failFrom = gFailFrom;
  if (failFrom != 0 && size >= failFrom) throw std::bad_alloc();
  // A zero-byte request asks malloc for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
