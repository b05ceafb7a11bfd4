// Counts the heap allocations the process makes (C and C++ alike, SQLite's included), so a
// benchmark can report how many one frame of play costs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Oxbeam::bench {

// Allocations made so far by the whole process; always 0 where the count is not kept (the
// sanitizer builds, whose allocator must stay their own).
std::uint64_t AllocationCount();
bool AllocationsCounted();

// Sets the counter "allocs_per_frame" over the frames a benchmark loop ran.
class FrameAllocations {
 public:
  FrameAllocations() : start_(AllocationCount()) {}
  void Report(benchmark::State& state, double frames) const {
    if (!AllocationsCounted() || frames <= 0) return;
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - start_) / frames;
  }

 private:
  std::uint64_t start_;
};

}  // namespace Oxbeam::bench
