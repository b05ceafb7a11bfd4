// Folders and files made for the player alone, refusing links.
#include "engine/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace keel {

bool MakePrivateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return !folder.empty();
  if (folder.has_parent_path() && folder.parent_path() != folder)
    MakePrivateFolders(folder.parent_path());
  // mkdir's mode is narrowed by the umask, never widened: at most the owner's.
  return ::mkdir(folder.c_str(), 0700) == 0 || std::filesystem::is_directory(folder, ec);
}

std::FILE* OpenPrivateFile(const std::filesystem::path& file, const char* mode, std::string* why) {
  bool append = mode[0] == 'a';
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : 0);
  int fd = ::open(file.c_str(), flags, 0600);
  if (fd < 0) {
    *why = "cannot write " + file.string() + ": " +
           (errno == ELOOP ? std::string("it is a link") : std::string(std::strerror(errno)));
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *why = "cannot write " + file.string() + ": it is no plain file";
    return nullptr;
  }
  // Truncated only once it is known to be a plain file of its own.
  if (!append && ::ftruncate(fd, 0) != 0) {
    *why = "cannot write " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, append ? "a" : "w");
  if (!f) {
    *why = "cannot write " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
  }
  return f;
}

}  // namespace keel
