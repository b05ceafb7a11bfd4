// Memory blocks recycled by size for what play makes and drops all the time (routine frames,
// tweens): a block given back is taken again by the next object of its size class instead of
// going back to the heap, so steady play allocates nothing once the pool has grown to it.
#pragma once

#include <cstddef>
#include <new>

namespace keel {

class BlockPool {
 public:
  // Blocks come in classes of kGrain bytes up to kLargest; larger ones go to the heap each time.
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kLargest = 4096;

  static void* Take(std::size_t size);
  // size: what was asked of Take for this block.
  static void Give(void* block, std::size_t size) noexcept;
};

// An allocator over the pool, for std::allocate_shared.
template <typename T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::Give(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace keel
