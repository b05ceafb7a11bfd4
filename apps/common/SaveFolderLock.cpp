// The save folder's lock file: flock on a file of its own, with the holder's process ID in it.
#include "SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Oxbeam {

bool SaveFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
  if (Held()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path file = folder / "oxbeam.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char holder[32] = {};
    ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    *error =
        "it is in use by another game" +
        (n > 0 ? std::string(" (process ") + std::string(holder, static_cast<std::size_t>(n)) + ")"
               : std::string());
    ::close(fd);
    return false;
  }
  std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The number is only a hint for the message above; the lock is what counts.
  }
  fd_ = fd;
  return true;
}

void SaveFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace Oxbeam
