// One game per save folder: an exclusive lock on "<folder>/oxbeam.lock", held while a session
// lives and released by the system when the process ends, even when it is killed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Oxbeam {

class SaveFolderLock {
 public:
  // Why the folder could not be taken.
  enum class Trouble { None, InUse, ReadOnly, NotAFile, Other };

  SaveFolderLock() = default;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  ~SaveFolderLock() { Release(); }

  // False (with the reason in *error) when another process or session holds the folder, the
  // folder cannot be written, or the lock's name is taken by something that is no plain file
  // (a link is never followed).
  bool Acquire(const std::filesystem::path& folder, std::string* error);
  Trouble LastTrouble() const { return trouble_; }
  // Whether the lock's name still names the file this lock holds: a lock file deleted or
  // replaced lets another game in, and this one must stop writing.
  bool StillHeld(std::string* why) const;
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::filesystem::path file_;
  Trouble trouble_ = Trouble::None;
};

}  // namespace Oxbeam
