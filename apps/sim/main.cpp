// oxbeam-sim: the real game, headless, driven by a command script on a fake wall clock.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "GameSession.h"
#include "ScriptEngine.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"

namespace {

std::filesystem::path FreshDataDir() {
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int i = 0;; ++i) {
    std::filesystem::path dir =
        base / ("oxbeam-sim-" + std::to_string(::getpid()) + "-" + std::to_string(i));
    std::error_code ec;
    if (std::filesystem::create_directory(dir, ec)) return dir;
    if (ec && i > 100) return base / "oxbeam-sim";
  }
}

}  // namespace

int main(int argc, char** argv) {
  Oxbeam::CommandLine line;
  line.session.assets = OXBEAM_DEFAULT_ASSETS;
  line.script = "-";
  CLI::App app{
      "oxbeam-sim: the game headless. Reads one command a line (run, clock, background, "
      "foreground, quit, launch, store, log, click, ui, tap, ads, network) and answers each "
      "with one JSON line.",
      "oxbeam-sim"};
  line.AddTo(app);
  if (std::optional<int> status = Oxbeam::CommandLine::Parse(app, argc, argv)) return *status;

  Oxbeam::FakeClock clock;
  if (line.clock) clock.Set(*Oxbeam::Clock::Parse(*line.clock));
  if (line.session.dataDir.empty()) {
    line.session.dataDir = FreshDataDir();
    keel::Log::Info("save folder: " + line.session.dataDir.string());
  }
  std::ifstream file;
  if (*line.script != "-") {
    file.open(*line.script);
    if (!file) {
      std::cerr << "oxbeam-sim: cannot read script " << *line.script << "\n";
      return 2;
    }
  }
  Oxbeam::TestDeviceInfo device;
  Oxbeam::GameSession session(line.session, clock, device);
  if (!session.Launch()) return 1;
  Oxbeam::ScriptEngine engine(session, &clock, 1.0 / line.fps);
  engine.Run(*line.script == "-" ? std::cin : file, std::cout);
  session.Quit();
  return 0;
}
