// Plays a recording back headless: a scratch copy of the recorded save, the recorded seed,
// clock and device, and every input through the same session calls the window made, frame for
// frame; the store's digest after each frame is held against the recorded one.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameSession.h"
#include "ReplayFile.h"
#include "engine/Json.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"

namespace Oxbeam {

class ScriptEngine;

class ReplayPlayer {
 public:
  // folder: an empty (or new) folder the scratch save goes in.
  ReplayPlayer(ReplayReader reader, std::filesystem::path assets, std::filesystem::path folder);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Puts the save copy in place and launches the game as the recording found it; false with
  // the reason.
  bool Start(std::string* error);
  // Plays on until `frame` frames have run (all of them when negative), the recording ends or
  // the game goes another way than it went.
  void PlayTo(long long frame);
  bool Finished() const { return finished_; }
  long long FramesPlayed() const { return played_; }
  const ReplayReader& Reader() const { return reader_; }
  GameSession& Session() { return *session_; }
  FakeClock& GetClock() { return clock_; }
  // Whether the replay reproduced the session so far: the frame it went another way at (if it
  // did), the digests compared, and what that means, in words.
  keel::Json Verdict() const;
  bool Diverged() const { return divergedAt_.has_value(); }

 private:
  void Apply(const ReplayOp& op);
  void Diverge(const std::string& what);

  ReplayReader reader_;
  std::filesystem::path assets_, folder_;
  FakeClock clock_;
  TestDeviceInfo device_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<ScriptEngine> script_;
  long long played_ = 0;
  bool finished_ = false;
  std::optional<long long> divergedAt_;
  std::string divergence_;
  std::optional<std::uint64_t> recordedQuit_;  // the last quit's digest in the recording
  std::optional<std::uint64_t> replayedQuit_;
  int checks_ = 0;
};

}  // namespace Oxbeam
