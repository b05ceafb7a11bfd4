// Free blocks of each size class, linked through their first bytes. Under the address sanitizer
// every block goes to the heap and back, so a use after the end of its object is still caught.
#include "engine/BlockPool.h"

#include <array>

namespace keel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

constexpr std::size_t kClasses = BlockPool::kLargest / BlockPool::kGrain;
// Per thread: the engine runs on one, and a test or tool with another engine keeps its own.
thread_local std::array<FreeBlock*, kClasses> gFree{};

std::size_t ClassOf(std::size_t size) {
  return (size + BlockPool::kGrain - 1) / BlockPool::kGrain - 1;
}

}  // namespace

void* BlockPool::Take(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  FreeBlock*& head = gFree[ClassOf(size)];
  if (!head) return ::operator new((ClassOf(size) + 1) * kGrain);
  FreeBlock* block = head;
  head = block->next;
  return block;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = gFree[ClassOf(size)];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = head;
  head = freed;
}

}  // namespace keel
