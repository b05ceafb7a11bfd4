// The recordings a front-end keeps in DIR/replays: one a session, the latest few kept.
#pragma once

#include <filesystem>
#include <vector>

namespace Oxbeam {

class ReplayFolder {
 public:
  static constexpr int kKept = 5;
  static std::filesystem::path Of(const std::filesystem::path& dataDir) {
    return dataDir / "replays";
  }
  // The file for a session that starts at the local time oleNow; the oldest recordings go so
  // that with it at most kKept remain.
  static std::filesystem::path NewRecording(const std::filesystem::path& dataDir, double oleNow);
  // The recordings there, the newest first.
  static std::vector<std::filesystem::path> Latest(const std::filesystem::path& dataDir);
};

}  // namespace Oxbeam
