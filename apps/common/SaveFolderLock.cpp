// The save folder's lock file: flock on a file of its own, with the holder's process ID in it.
#include "SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/PrivateFiles.h"

namespace Oxbeam {

// Holds one folder for one game by an exclusive flock on a file in it. Acquire keeps the
// descriptor open as long as the lock lasts and notes the file's device and inode; StillHeld
// compares these with what the path names now, and Release gives the descriptor up. The three
// share fd_, where a negative value means that nothing is held.
bool SaveFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
  if (Held()) return true;
  trouble_ = Trouble::None;
  keel::MakePrivateFolders(folder);
  std::filesystem::path file = folder / "oxbeam.lock";
  // Never through a link: the lock truncates what it opens.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    int e = errno;
    if (e == ELOOP) {
      trouble_ = Trouble::NotAFile;
      *error = file.string() + " is a link, not the game's lock file; it is left alone";
    } else if (e == EROFS || e == EACCES || e == EPERM) {
      trouble_ = Trouble::ReadOnly;
      *error = "the folder is read-only (" + std::string(std::strerror(e)) + ")";
    } else {
      trouble_ = Trouble::Other;
      *error = "cannot open " + file.string() + ": " + std::strerror(e);
    }
    return false;
  }
  // Asked of the open descriptor, so the answer is about the very file that gets locked, whatever
  // becomes of the name.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    trouble_ = Trouble::NotAFile;
    *error = file.string() + " is not a plain file; it is left alone";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char holder[32] = {};
    ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    trouble_ = Trouble::InUse;
    *error =
        "it is in use by another game" +
        (n > 0 ? std::string(" (process ") + std::string(holder, static_cast<std::size_t>(n)) + ")"
               : std::string());
    ::close(fd);
    return false;
  }
  // Written only with the lock in hand. Without the truncation a shorter ID would keep the tail of
  // a longer one: 4321 over 98765 would read 43215.
  std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The number is only a hint for the message above; the lock is what counts.
  }
  fd_ = fd;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  file_ = file;
  return true;
}

bool SaveFolderLock::StillHeld(std::string* why) const {
  if (!Held()) return true;
  struct stat st {};
  // lstat looks at the name itself, so a link put in the file's place shows its own inode and
  // counts as a replacement.
  if (::lstat(file_.c_str(), &st) != 0) {
    *why = "the lock file " + file_.string() + " was removed, so another game may use the folder";
    return false;
  }
  if (st.st_dev != device_ || st.st_ino != inode_) {
    *why = "the lock file " + file_.string() + " was replaced, so another game may use the folder";
    return false;
  }
  return true;
}

void SaveFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace Oxbeam
