// The disk under the save's database files as the store sees it: SQLite's own file system,
// passed through, with a room of bytes that a test (or the headless runner's `disk` command) may
// set to play a disk that fills up. Writes that grow a file use the room up, truncations and
// deletions give it back; a write the room cannot take fails as a full disk's does.
#pragma once

#include <cstdint>

namespace keel::SaveDisk {

// Unlimited (the real disk's own room) until set; a negative room is unlimited again.
void SetRoom(std::int64_t bytes);
std::int64_t Room();
// The name of the file system to open the save with (registered at the first call).
const char* VfsName();

}  // namespace keel::SaveDisk
