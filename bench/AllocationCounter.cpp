// The allocation count: malloc, calloc and realloc are taken over for the benchmark program and
// handed on to the C library's own, so every library's allocations (SQLite's too) are seen.
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

#ifdef OXBEAM_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

namespace {
std::atomic<std::uint64_t> gAllocations{0};
}

extern "C" {
void* malloc(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(pointer, size);
}
}

namespace Oxbeam::bench {
std::uint64_t AllocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}
bool AllocationsCounted() {
  return true;
}
}  // namespace Oxbeam::bench
#else
namespace Oxbeam::bench {
std::uint64_t AllocationCount() {
  return 0;
}
bool AllocationsCounted() {
  return false;
}
}  // namespace Oxbeam::bench
#endif
