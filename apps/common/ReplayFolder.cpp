// Naming, listing and pruning the recordings.
#include "ReplayFolder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "platform/Clock.h"

namespace Oxbeam {

// Keeps a bounded set of session recordings, ordered by when each was last written. Listing
// gathers the regular .oxreplay files and sorts them newest first; naming relies on that order to
// prune from the tail before it picks a free name. The new path is only returned, so the caller
// still has to create the file.
std::vector<std::filesystem::path> ReplayFolder::Latest(const std::filesystem::path& dataDir) {
  struct Found {
    std::filesystem::file_time_type written;
    std::filesystem::path path;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Of(dataDir), ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".oxreplay") continue;
    found.push_back({entry.last_write_time(ec), entry.path()});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.written != b.written ? a.written > b.written : a.path > b.path;
  });
  std::vector<std::filesystem::path> paths;
  for (const Found& f : found) paths.push_back(f.path);
  return paths;
}

std::filesystem::path ReplayFolder::NewRecording(const std::filesystem::path& dataDir,
                                                 double oleNow) {
  std::filesystem::path dir = Of(dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::vector<std::filesystem::path> old = Latest(dataDir);
  // With kKept at 5 the loop starts at index 4: of seven recordings it removes 4, 5 and 6, leaving
  // four and room for the new one.
  for (std::size_t i = kKept - 1; i < old.size(); ++i) std::filesystem::remove(old[i], ec);
  LocalDateTime t = Clock::FromOleDate(oleNow);
  char name[64];
  std::snprintf(name, sizeof name, "replay-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, static_cast<int>(t.second));
  std::filesystem::path file = dir / (std::string(name) + ".oxreplay");
  // Two sessions started in the same second share a name, so the second gets "-2", the next "-3".
  for (int n = 2; std::filesystem::exists(file, ec); ++n)
    file = dir / (std::string(name) + "-" + std::to_string(n) + ".oxreplay");
  return file;
}

}  // namespace Oxbeam
