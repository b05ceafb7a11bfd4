// The save's database takes its memory from the engine's block pool: the few small buffers each
// write of the store makes and frees are recycled instead of going to the heap every frame.
#pragma once

namespace keel {

class SqliteMemory {
 public:
  // Hands SQLite the pooled allocator; only possible before SQLite's first use in the process
  // (later it keeps the heap and says nothing is wrong). Returns whether the pool is in use.
  static bool Install();
};

}  // namespace keel
