// oxbeam-sim: the real game, headless, driven by a command script on a fake wall clock.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "GameSession.h"
#include "ScriptEngine.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/LocalAdService.h"
#include "platform/Platform.h"
#include "platform/TestDeviceInfo.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "oxbeam-sim: " << problem << "\n"
            << "usage: oxbeam-sim [--data-dir DIR] [--assets DIR] [--seed N] "
               "[--clock \"YYYY-MM-DD HH:MM:SS\"] [--script FILE|-] [--fps N]\n";
  return 2;
}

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
  Oxbeam::SessionOptions options;
  options.assets = OXBEAM_DEFAULT_ASSETS;
  std::string script = "-";
  std::optional<std::string> clockText;
  double fps = 60;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v = value();
    if (!v) return Usage("missing value for " + arg);
    if (arg == "--data-dir")
      options.dataDir = *v;
    else if (arg == "--assets")
      options.assets = *v;
    else if (arg == "--seed")
      options.seed = std::strtoull(v->c_str(), nullptr, 10);
    else if (arg == "--clock")
      clockText = *v;
    else if (arg == "--script")
      script = *v;
    else if (arg == "--fps")
      fps = std::atof(v->c_str());
    else
      return Usage("unknown option " + arg);
  }
  if (!(fps > 0 && fps <= 1000)) return Usage("--fps must be between 0 and 1000");
  Oxbeam::FakeClock clock;
  if (clockText) {
    auto t = Oxbeam::Clock::Parse(*clockText);
    if (!t) return Usage("--clock takes local time as \"YYYY-MM-DD HH:MM:SS\"");
    clock.Set(*t);
  }
  if (options.dataDir.empty()) {
    options.dataDir = FreshDataDir();
    keel::Log::Info("save folder: " + options.dataDir.string());
  }
  Oxbeam::TestDeviceInfo device;
  // The advertisements players see, with the analytics file next to the save.
  Oxbeam::LocalAdService ads(options.dataDir);
  Oxbeam::Platform::SetAdService(&ads);
  Oxbeam::GameSession session(options, clock, device);
  if (!session.Launch()) return 1;
  Oxbeam::ScriptEngine engine(session, &clock, 1.0 / fps);
  if (script == "-") {
    engine.Run(std::cin, std::cout);
  } else {
    std::ifstream in(script);
    if (!in) return Usage("cannot read script " + script);
    engine.Run(in, std::cout);
  }
  session.Quit();
  Oxbeam::Platform::SetAdService(nullptr);
  return 0;
}
