// Each line goes out in one append; a line that could not be written whole is cut off again,
// and a torn line from an earlier crash is cut before the first new line.
#include "platform/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Json.h"
#include "engine/Log.h"

namespace Oxbeam {
namespace {
std::string SystemError() {
  return std::strerror(errno);
}

// The file's size, or -1.
off_t SizeOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? st.st_size : -1;
}
}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path folder)
    : path_(folder.empty() ? folder : folder / kFileName) {}

void AnalyticsFile::DropTornTail(int fd) {
  off_t size = SizeOf(fd);
  if (size <= 0) return;
  // Look back for the last line break; everything after it is an unfinished line.
  constexpr off_t kChunk = 4096;
  off_t keep = 0;
  for (off_t end = size; end > 0 && keep == 0;) {
    off_t begin = end > kChunk ? end - kChunk : 0;
    char buffer[kChunk];
    ssize_t got = ::pread(fd, buffer, static_cast<std::size_t>(end - begin), begin);
    if (got != end - begin) return;
    for (off_t i = got - 1; i >= 0; --i)
      if (buffer[i] == '\n') {
        keep = begin + i + 1;
        break;
      }
    end = begin;
  }
  if (keep == size) return;
  if (::ftruncate(fd, keep) == 0)
    keel::Log::Warning("analytics: cut an unfinished line from " + path_.string());
}

bool AnalyticsFile::Append(const std::string& time, const std::string& name,
                           const std::vector<std::string>& values) {
  if (path_.empty()) return false;
  keel::Json event = {{"time", time}, {"name", name}, {"values", values}};
  std::string line = event.dump(-1, ' ', false, keel::Json::error_handler_t::replace) + "\n";
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    keel::Log::Error("analytics: cannot open " + path_.string() + ": " + SystemError());
    return false;
  }
  if (!checkedTail_) {
    DropTornTail(fd);
    checkedTail_ = true;
  }
  off_t before = SizeOf(fd);
  std::size_t written = 0;
  while (written < line.size()) {
    ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  bool whole = written == line.size();
  if (!whole) {
    keel::Log::Error("analytics: could not write to " + path_.string() + ": " + SystemError());
    if (before >= 0 && ::ftruncate(fd, before) != 0) checkedTail_ = false;
  }
  ::close(fd);
  return whole;
}

}  // namespace Oxbeam
