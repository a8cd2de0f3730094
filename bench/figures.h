#pragma once
// Figures that the benchmarks print for bench/run.sh, one per line: "name: value unit".
// Google Benchmark's own table goes to stderr; stdout carries only the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace figures {

struct Figure {
  double value = 0;
  std::string unit;
};

// Name -> figure, in name order. Google Benchmark runs each benchmark several times while it
// picks an iteration count; the last (longest) run overwrites the earlier ones.
inline std::map<std::string, Figure>& All() {
  static std::map<std::string, Figure> all;
  return all;
}

inline void Set(const std::string& name, double value, const std::string& unit) { All()[name] = {value, unit}; }

inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), mid, samples.end());
  return *mid;
}

// Time of one call in nanoseconds.
template <typename F>
double TimeNs(F&& f) {
  auto start = std::chrono::steady_clock::now();
  f();
  auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(stop - start).count();
}

inline int RunAndPrint(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  for (const auto& [name, f] : All()) std::printf("%s: %.3f %s\n", name.c_str(), f.value, f.unit.c_str());
  return 0;
}

}  // namespace figures
