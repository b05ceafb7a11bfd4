// What the fuzz targets share: a quiet log, a scratch folder in memory, the program's own name
// (one binary serves several tables), and a game started once and kept running.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "GameSession.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"

namespace Oxbeam::fuzz {

// Silences standard error and keeps the log short; call from LLVMFuzzerInitialize.
void Quiet();
// The part of argv[0] after the last '/' and after prefix ("fuzz_table_BuildingT" with prefix
// "fuzz_table_" gives "BuildingT").
std::string ProgramName(const char* argv0, std::string_view prefix);
// A folder of this process for scratch files, in memory where the system has it.
std::filesystem::path Scratch(const std::string& name);
std::string_view Text(const std::uint8_t* data, std::size_t size);

// The real game on the real assets and a scratch save, past its loading panel.
class RunningGame {
 public:
  RunningGame();
  ~RunningGame();
  GameSession& Session() { return *session_; }
  keel::Engine& Engine() { return *session_->GetEngine(); }
  FakeClock& Clock() { return clock_; }
  // Runs frames of 1/60 s, launching the game again if something ended it.
  void Frames(int count);

 private:
  FakeClock clock_;
  TestDeviceInfo device_;
  std::unique_ptr<GameSession> session_;
};
RunningGame& Game();

}  // namespace Oxbeam::fuzz
