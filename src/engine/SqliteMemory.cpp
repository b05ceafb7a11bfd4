// SQLite's allocator over the block pool. Each block carries its size ahead of it (SQLite asks a
// block's size back, and the pool needs it to give the block back to its class).
#include "engine/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/BlockPool.h"

namespace keel {
namespace {

// Eight bytes keep every block eight-byte aligned, as SQLite needs.
constexpr std::size_t kHeader = 8;

void* Malloc(int bytes) {
  if (bytes <= 0) return nullptr;
  std::size_t size = static_cast<std::size_t>(bytes) + kHeader;
  auto* block = static_cast<unsigned char*>(BlockPool::Take(size));
  std::uint64_t asked = static_cast<std::uint64_t>(bytes);
  std::memcpy(block, &asked, sizeof asked);
  return block + kHeader;
}

int Size(void* p) {
  if (!p) return 0;
  std::uint64_t asked = 0;
  std::memcpy(&asked, static_cast<unsigned char*>(p) - kHeader, sizeof asked);
  return static_cast<int>(asked);
}

void Free(void* p) {
  if (!p) return;
  BlockPool::Give(static_cast<unsigned char*>(p) - kHeader,
                  static_cast<std::size_t>(Size(p)) + kHeader);
}

void* Realloc(void* p, int bytes) {
  if (!p) return Malloc(bytes);
  if (bytes <= 0) {
    Free(p);
    return nullptr;
  }
  void* grown = Malloc(bytes);
  if (!grown) return nullptr;
  std::memcpy(grown, p, static_cast<std::size_t>(std::min(Size(p), bytes)));
  Free(p);
  return grown;
}

// What SQLite may use of a block it asks for: the rest of the pool's size class.
int Roundup(int bytes) {
  std::size_t size = static_cast<std::size_t>(std::max(bytes, 1)) + kHeader;
  if (size > BlockPool::kLargest) return (bytes + 7) & ~7;
  std::size_t whole = (size + BlockPool::kGrain - 1) / BlockPool::kGrain * BlockPool::kGrain;
  return static_cast<int>(whole - kHeader);
}

int Init(void*) {
  return SQLITE_OK;
}
void Shutdown(void*) {}

const sqlite3_mem_methods kMethods = {Malloc,  Free, Realloc,  Size,
                                      Roundup, Init, Shutdown, nullptr};

}  // namespace

bool SqliteMemory::Install() {
  static const bool installed = sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK;
  return installed;
}

}  // namespace keel
