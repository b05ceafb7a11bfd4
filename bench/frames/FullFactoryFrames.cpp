// One frame of game logic with the full factory, timed the same way wherever it is built: the
// native Release program and the web build's WebAssembly one print the same line, so the two
// figures stand side by side. Ten minutes of play first bring every chain to full flow.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "GameSession.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"
#include "support/FullFactory.h"

int main(int argc, char** argv) {
  std::filesystem::path assets = argc > 1 ? argv[1] : OXBEAM_DEFAULT_ASSETS;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "oxbeam-frames";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  keel::Log::SetEcho(false);
  constexpr double kFrame = 1.0 / 60;
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  Oxbeam::GameSession session({assets, dir, 1}, clock, device);
  Oxbeam::testing::LaunchFullFactory(session, clock);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      session.GetEngine()->Tick(kFrame);
      clock.Advance(kFrame);
    }
  };
  frames(600 * 60);
  // Ten rounds of 600 frames; the median round is the figure, the fastest and slowest beside it.
  std::vector<double> rounds;
  for (int round = 0; round < 10; ++round) {
    auto start = std::chrono::steady_clock::now();
    frames(600);
    rounds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        600);
  }
  std::sort(rounds.begin(), rounds.end());
  std::printf("full-factory frame: median %.1f us, fastest %.1f us, slowest %.1f us (%zu components)\n",
              rounds[rounds.size() / 2], rounds.front(), rounds.back(),
              session.GetEngine()->GetScene().ComponentCount());
  session.Quit();
  std::filesystem::remove_all(dir);
  return 0;
}
