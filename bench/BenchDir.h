// A fresh scratch folder for one benchmark's save.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Oxbeam::bench {

inline std::filesystem::path BenchDir(const char* tag) {
  auto dir = std::filesystem::temp_directory_path() /
             ("oxbeam-bench-" + std::string(tag) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace Oxbeam::bench
