// A temporary folder for one test's save, removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace Oxbeam::testing {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process ID separates test programs running side by side, and the counter separates
    // folders within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("oxbeam-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same ID may have left its folder behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Oxbeam::testing
