// A bare engine (no game) for engine tests, with helpers to run frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace keel::testing {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    engine_ = std::make_unique<Engine>(EngineOptions{OXBEAM_DEFAULT_ASSETS, {}, 1});
  }
  void TearDown() override {
    engine_.reset();
    Log::SetEcho(true);
  }
  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) engine_->Tick(dt);
  }
  Scene& GetScene() { return engine_->GetScene(); }
  std::unique_ptr<Engine> engine_;
};

}  // namespace keel::testing
