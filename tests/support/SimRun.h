// The real headless runner, as a player's script drives it: one JSON answer per command line.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "support/TempDir.h"

namespace Oxbeam::testing {

// Runs oxbeam-sim on the save folder temp/data (or dataDir) with the script, through the
// command wrapper if one is given (one that runs it as another user); its log goes to
// temp/log.txt.
inline std::vector<keel::Json> RunSim(const TempDir& temp, const std::string& script,
                                      const std::string& extra = "",
                                      std::filesystem::path dataDir = {},
                                      const std::string& wrapper = "") {
  if (dataDir.empty()) dataDir = temp.Path() / "data";
  std::filesystem::path file = temp.Path() / "script.txt";
  std::ofstream(file) << script;
  std::string command = wrapper + std::string(OXBEAM_SIM_BINARY) + " --data-dir " +
                        dataDir.string() + " --clock \"2026-03-01 08:00:00\" --script " +
                        file.string() + " " + extra + " 2>>" + (temp.Path() / "log.txt").string();
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<keel::Json> answers;
  if (!pipe) return answers;
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  pclose(pipe);
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    answers.push_back(keel::Json::parse(out.substr(start, end - start), nullptr, false));
    start = end + 1;
  }
  return answers;
}

// What the runners logged so far.
inline std::string SimLog(const TempDir& temp) {
  std::ifstream in(temp.Path() / "log.txt");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Oxbeam::testing
