// A real game on the real assets, with a fake wall clock, a test device and a temporary save.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameSession.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"
#include "support/TempDir.h"

namespace Oxbeam::testing {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    keel::Log::SetEcho(false);
    keel::Log::Clear();
    session_ = std::make_unique<GameSession>(SessionOptions{OXBEAM_DEFAULT_ASSETS, temp_.Path(), 7},
                                             clock_, device_);
  }
  void TearDown() override {
    session_.reset();
    keel::Log::SetEcho(true);
  }

  // Starts the game (or a new instance on the same save) and runs its first frame.
  void Launch(bool firstFrame = true) {
    ASSERT_TRUE(session_->Launch());
    if (firstFrame) Frames(1);
  }
  void Quit() { session_->Quit(); }
  // Advances game and wall time together, frame by frame.
  void Frames(int count) {
    for (int i = 0; i < count && session_->Running(); ++i) {
      session_->GetEngine()->Tick(kFrame);
      clock_.Advance(kFrame);
    }
  }
  void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  keel::Engine& Engine() { return *session_->GetEngine(); }

  TempDir temp_;
  FakeClock clock_;
  TestDeviceInfo device_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace Oxbeam::testing
