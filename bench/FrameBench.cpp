// The cost of one game frame on the real scene, and of starting the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "BenchDir.h"
#include "GameSession.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"

namespace {

using Oxbeam::bench::BenchDir;

void GameFrame(benchmark::State& state) {
  keel::Log::SetEcho(false);
  auto dir = BenchDir("frame");
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  {
    // The inner block destroys the session before its save folder is removed below.
    Oxbeam::GameSession session({OXBEAM_DEFAULT_ASSETS, dir, 1}, clock, device);
    session.Launch();
    // Constructed after Launch, so the starting count already holds the launch's allocations and
    // only later ones are reported.
    Oxbeam::bench::FrameAllocations allocations;
    for (auto _ : state) {
      session.GetEngine()->Tick(1.0 / 60);
      clock.Advance(1.0 / 60);
    }
    // Read before the session is torn down; 6000 allocations over 2000 iterations give 3 per
    // frame.
    allocations.Report(state, static_cast<double>(state.iterations()));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(GameFrame)->Unit(benchmark::kMicrosecond);

void GameLaunch(benchmark::State& state) {
  keel::Log::SetEcho(false);
  auto dir = BenchDir("launch");
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  // BenchDir empties the folder once, before the loop, so later rounds launch on whatever earlier
  // ones left there.
  for (auto _ : state) {
    Oxbeam::GameSession session({OXBEAM_DEFAULT_ASSETS, dir, 1}, clock, device);
    session.Launch();
    session.GetEngine()->Tick(1.0 / 60);
    // Quit and the session's destruction are timed too, along with its construction and first
    // tick.
    session.Quit();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(GameLaunch)->Unit(benchmark::kMillisecond);

}  // namespace
