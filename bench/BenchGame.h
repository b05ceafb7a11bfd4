// A game session of its own for one benchmark: its scratch save folder, a fake clock that moves
// with the frames, and the folder removed when the benchmark is done.
#pragma once

#include <filesystem>

#include "BenchDir.h"
#include "GameSession.h"
#include "engine/Engine.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"

namespace Oxbeam::bench {

struct BenchGame {
  static constexpr double kFrame = 1.0 / 60;
  std::filesystem::path dir;
  FakeClock clock;
  TestDeviceInfo device;
  GameSession session{{OXBEAM_DEFAULT_ASSETS, dir, 1}, clock, device};

  explicit BenchGame(const char* tag) : dir(BenchDir(tag)) {}
  ~BenchGame() {
    session.Quit();
    std::filesystem::remove_all(dir);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;
  keel::Engine& Engine() { return *session.GetEngine(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Engine().Tick(kFrame);
      clock.Advance(kFrame);
    }
  }
};

}  // namespace Oxbeam::bench
