// One game per save folder: an exclusive lock on "<folder>/oxbeam.lock", held while a session
// lives and released by the system when the process ends, even when it is killed.
#pragma once

#include <filesystem>
#include <string>

namespace Oxbeam {

class SaveFolderLock {
 public:
  SaveFolderLock() = default;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  ~SaveFolderLock() { Release(); }

  // False (with the reason in *error) when another process or session holds the folder.
  bool Acquire(const std::filesystem::path& folder, std::string* error);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace Oxbeam
