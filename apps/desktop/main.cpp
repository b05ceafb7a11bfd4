// oxbeam: the desktop client. Plays the game in a window in real time, or runs a command script
// on a fake wall clock (as oxbeam-sim does) while drawing every frame, with screenshots.
#include <SDL.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "DesktopApp.h"
#include "EventCommands.h"
#include "GameSession.h"
#include "ReplayFolder.h"
#include "ReplayPlayer.h"
#include "ScreenshotFolder.h"
#include "ScriptEngine.h"
#include "SdlAudioOutput.h"
#include "SdlDeviceInfo.h"
#include "WindowPlacement.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrivateFiles.h"
#include "platform/FakeClock.h"
#include "platform/Platform.h"
#include "platform/RealClock.h"

namespace {

// The user's save folder: $XDG_DATA_HOME/oxbeam, else ~/.local/share/oxbeam.
std::filesystem::path UserDataDir() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local" / "share";
  else
    base = std::filesystem::temp_directory_path();
  std::filesystem::path dir = base / "oxbeam";
  keel::MakePrivateFolders(dir);
  return dir;
}

// Where files for the player go (exported saves): the documents folder the desktop names
// ($XDG_DOCUMENTS_DIR, else the one in ~/.config/user-dirs.dirs, else ~/Documents), or nothing
// (the save folder) when there is none.
std::filesystem::path DocumentsDir() {
  std::error_code ec;
  auto usable = [&](const std::filesystem::path& p) {
    return !p.empty() && std::filesystem::is_directory(p, ec);
  };
  if (const char* dir = std::getenv("XDG_DOCUMENTS_DIR"); dir && usable(dir)) return dir;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  std::ifstream dirs(std::filesystem::path(home) / ".config" / "user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (usable(value)) return value;
  }
  std::filesystem::path documents = std::filesystem::path(home) / "Documents";
  return usable(documents) ? documents : std::filesystem::path();
}

void ReportFrames(const Oxbeam::desktop::DesktopApp& app) {
  const Oxbeam::desktop::FrameStats& s = app.Stats();
  if (s.frames == 0) return;
  char line[160];
  std::snprintf(line, sizeof line, "frames: %lld, mean %.2f ms, worst %.2f ms (%s)", s.frames,
                1000 * s.totalSeconds / static_cast<double>(s.frames), 1000 * s.worstSeconds,
                app.RendererName().c_str());
  std::cerr << "oxbeam: " << line << "\n";
  auto frames = static_cast<double>(s.frames);
  std::snprintf(line, sizeof line,
                "draw calls a frame: mean %.1f (scene %.1f, interface %.1f), most %lld; triangles "
                "a frame: mean %.0f",
                static_cast<double>(s.sceneCalls + s.interfaceCalls) / frames,
                static_cast<double>(s.sceneCalls) / frames,
                static_cast<double>(s.interfaceCalls) / frames, s.mostCalls,
                static_cast<double>(s.triangles) / frames);
  std::cerr << "oxbeam: " << line << "\n";
}

std::string Dump(const keel::Json& j) {
  return j.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
}

// The drawable size the recording gave the game before its first frame (540x960 without one).
std::pair<int, int> RecordedSize(Oxbeam::ReplayReader reader) {
  Oxbeam::ReplayOp op;
  std::pair<int, int> size{540, 960};
  while (reader.Next(&op) && op.kind != Oxbeam::ReplayOp::Kind::Frame)
    if (op.kind == Oxbeam::ReplayOp::Kind::Resize)
      size = {static_cast<int>(op.x), static_cast<int>(op.y)};
  return size;
}

// --replay FILE [--screenshot-at N OUT.png] [--until-frame N]: the recording played back (as
// oxbeam-sim plays it) in a window, which draws frame N to OUT.png; with --until-frame the
// script prompt opens on the game as it stood.
int PlayReplay(const Oxbeam::CommandLine& line,
               std::optional<std::pair<long long, std::string>> shot,
               std::optional<std::pair<int, int>> size) {
  Oxbeam::ReplayReader reader;
  std::string error;
  auto refuse = [](const std::string& why) {
    std::cout << Dump({{"cmd", "replay"}, {"ok", false}, {"error", why}}) << '\n';
    return 2;
  };
  if (!reader.Open(*line.replay, &error)) return refuse(error);
  auto [width, height] = size.value_or(RecordedSize(reader));
  std::filesystem::path folder = line.session.dataDir;
  bool scratch = folder.empty();
  if (scratch)
    folder =
        std::filesystem::temp_directory_path() / ("oxbeam-replay-" + std::to_string(::getpid()));
  Oxbeam::desktop::DesktopApp app;
  if (!app.Open(width, height, false, &error)) {
    std::cerr << "oxbeam: " << error << "\n";
    return 3;
  }
  int status = 0;
  {
    Oxbeam::ReplayPlayer player(std::move(reader), line.session.assets, folder);
    if (!player.Start(&error)) {
      status = refuse(error);
    } else {
      app.Attach(&player.Session(), nullptr);
      long long stop = shot ? shot->first : line.untilFrame.value_or(-1);
      player.PlayTo(stop);
      keel::Json verdict = player.Verdict();
      verdict["cmd"] = "replay";
      verdict["ok"] = !player.Diverged();
      if (shot) {
        if (app.Screenshot(shot->second, &error))
          verdict["screenshot"] = shot->second;
        else
          verdict["screenshotError"] = error;
      }
      std::cout << Dump(verdict) << '\n' << std::flush;
      status = player.Diverged() ? 1 : 0;
      if (line.untilFrame && !shot) {
        Oxbeam::ScriptEngine prompt(player.Session(), &player.GetClock(), 1.0 / line.fps);
        prompt.Run(std::cin, std::cout);
      }
      app.Attach(nullptr, nullptr);
    }
  }
  std::error_code ec;
  if (scratch) std::filesystem::remove_all(folder, ec);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Oxbeam::CommandLine line;
  line.session.assets = OXBEAM_DEFAULT_ASSETS;
  line.session.localAds = true;
  line.session.frontEnd = "desktop";
  int width = 540, height = 960;
  bool sizeGiven = false;
  CLI::App cli{
      "oxbeam: the game in a window, or a command script (as oxbeam-sim runs it) drawn "
      "frame by frame",
      "oxbeam"};
  line.AddTo(cli);
  cli.get_option("--clock")->needs(cli.get_option("--script"));
  cli.add_option_function<std::string>(
         "--size",
         [&](const std::string& text) {
           sizeGiven = std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2;
         },
         "window size in pixels, each side 64 to 8192 (default 540x960)")
      ->type_name("WIDTHxHEIGHT")
      ->check([](const std::string& text) {
        int w = 0, h = 0;
        char end = 0;
        bool ok = std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &end) == 2 && w >= 64 && h >= 64 &&
                  w <= 8192 && h <= 8192;
        return ok ? std::string() : "takes WIDTHxHEIGHT, each 64 to 8192: " + text;
      });
  std::optional<std::pair<long long, std::string>> shot;
  std::vector<std::string> shotArgs;
  cli.add_option("--screenshot-at", shotArgs, "with --replay: draw frame N into OUT.png")
      ->type_name("N OUT.png")
      ->expected(2)
      ->needs(cli.get_option("--replay"));
  std::string screenshotDir;
  cli.add_option("--screenshot-dir", screenshotDir,
                 "the folder a script's screenshots go into (default DIR/screenshots of the save "
                 "folder)")
      ->type_name("DIR");
  if (std::optional<int> status = Oxbeam::CommandLine::Parse(cli, argc, argv)) return *status;
  if (shotArgs.size() == 2) {
    char* end = nullptr;
    long long frame = std::strtoll(shotArgs[0].c_str(), &end, 10);
    if (shotArgs[0].empty() || *end != '\0' || frame < 0) {
      std::cerr << "--screenshot-at: not a frame number: " << shotArgs[0] << "\n";
      return 2;
    }
    shot = std::make_pair(frame, shotArgs[1]);
  }
  if (line.replay)
    return PlayReplay(
        line, shot, sizeGiven ? std::optional<std::pair<int, int>>({width, height}) : std::nullopt);
  Oxbeam::SessionOptions& options = line.session;
  const std::optional<std::string>& script = line.script;
  std::ifstream scriptFile;
  if (script && *script != "-") {
    scriptFile.open(*script);
    if (!scriptFile) {
      std::cerr << "oxbeam: cannot read script " << *script << "\n";
      return 2;
    }
  }
  // The game's wall clock moves with the frames. A script moves it on its own; in play it
  // follows the real one, and whenever the two part by more than a second (time away, the
  // machine asleep, the system clock set) it takes the real time, a move a recording keeps.
  Oxbeam::FakeClock clock;
  Oxbeam::RealClock realClock;
  if (line.clock)
    clock.Set(*Oxbeam::Clock::Parse(*line.clock));
  else if (!script)
    clock.SetSeconds(realClock.Now() * 86400.0);
  if (options.dataDir.empty()) options.dataDir = UserDataDir();
  // A script's exports stay in its save folder.
  if (!script) options.playerDir = DocumentsDir();

  Oxbeam::desktop::SdlDeviceInfo device;
  Oxbeam::GameSession session(options, clock, device);
  // One game per save folder, checked before anything else touches the folder (its log). A
  // folder that cannot be written is told on the game's own screen.
  if (std::string why; !session.ClaimSaveFolder(&why) &&
                       session.LockTrouble() != Oxbeam::SaveFolderLock::Trouble::ReadOnly) {
    std::string message = "The save folder " + options.dataDir.string() +
                          " cannot be used: " + why +
                          (session.LockTrouble() == Oxbeam::SaveFolderLock::Trouble::InUse
                               ? ". Close the other game first."
                               : ".");
    std::cerr << "oxbeam: " << message << "\n";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Oxbeam Shipyard", message.c_str(), nullptr);
    return 1;
  }
  // The log also goes to the save folder (the last five runs), for a player who starts the
  // game from a menu and has no terminal.
  if (std::string why; !keel::Log::OpenFile(options.dataDir / "oxbeam.log", 5, &why))
    std::cerr << "oxbeam: " << why << "\n";

  // Played by hand, the window opens where the player left it (a script's window is always
  // the same).
  bool keepPlacement = !script && !sizeGiven;
  std::optional<Oxbeam::desktop::WindowPlacement> placement;
  if (keepPlacement) placement = Oxbeam::desktop::LoadWindowPlacement(options.dataDir);
  Oxbeam::desktop::DesktopApp app;
  std::string error;
  Oxbeam::desktop::DesktopApp::CatchEndSignals();
  if (!app.Open(width, height, !script, &error, placement)) {
    std::cerr << "oxbeam: " << error << "\n";
    return 3;
  }
  device.Query();
  Oxbeam::desktop::SdlAudioOutput audio(options.assets / "Audio");
  audio.Open();
  Oxbeam::Platform::SetAudio(&audio);
  Oxbeam::desktop::SdlUrlOpener urlOpener;
  Oxbeam::Platform::SetUrlOpener(&urlOpener);

  app.Attach(&session, &audio);
  // Every session is recorded, the latest few kept, for a replay of what the player saw.
  session.RecordTo(line.record ? std::filesystem::path(*line.record)
                               : Oxbeam::ReplayFolder::NewRecording(options.dataDir, clock.Now()));
  if (!session.Launch()) return 1;

  int failures = 0;
  if (script) {
    Oxbeam::ScriptEngine engine(session, &clock, 1.0 / line.fps);
    engine.SetFrameRunner([&](double seconds) { app.ScriptFrame(seconds); });
    Oxbeam::desktop::AddEventCommands(engine, app, session,
                                      [&] { app.ScriptFrame(1.0 / line.fps); });
    Oxbeam::ScreenshotFolder shots(screenshotDir.empty() ? options.dataDir / "screenshots"
                                                         : std::filesystem::path(screenshotDir));
    engine.AddCommand("screenshot", [&](const Oxbeam::ScriptEngine::Args& args) -> keel::Json {
      if (args.size() != 2) return Oxbeam::ScriptEngine::Fail("usage: screenshot FILE.png");
      std::string why;
      std::optional<std::filesystem::path> file = shots.Resolve(args[1], &why);
      if (!file) return Oxbeam::ScriptEngine::Fail(why);
      if (!app.Screenshot(file->string(), &why)) return Oxbeam::ScriptEngine::Fail(why);
      keel::Vec2 size = app.DrawableSize();
      keel::Json answer = {
          {"ok", true}, {"file", file->string()}, {"width", size.x}, {"height", size.y}};
      if (session.Running()) Oxbeam::ScriptEngine::DescribeFrame(*session.GetEngine(), answer);
      return answer;
    });
    failures = engine.Run(*script == "-" ? std::cin : scriptFile, std::cout);
  } else {
    auto last = std::chrono::steady_clock::now();
    while (!app.QuitRequested()) {
      auto now = std::chrono::steady_clock::now();
      // Whole microseconds: a recording keeps the step in a few bytes.
      double dt = std::round(std::chrono::duration<double>(now - last).count() * 1e6) / 1e6;
      last = now;
      double real = realClock.Now() * 86400.0;
      if (std::fabs(real - clock.Seconds()) > 1.0) clock.SetSeconds(real);
      app.Frame(dt);
      if (!session.Running()) break;
      // Without vertical sync (a virtual display), and while the window is minimised and nothing
      // is drawn, the game's target frame rate paces the loop.
      int fps = session.GetEngine()->GetTime().targetFrameRate;
      double budget = 1.0 / (fps > 0 ? fps : 60);
      double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
  }
  ReportFrames(app);
  session.Quit();
  if (keepPlacement &&
      !Oxbeam::desktop::SaveWindowPlacement(options.dataDir, app.Placement(), &error))
    std::cerr << "oxbeam: " << error << "\n";
  Oxbeam::Platform::SetAudio(nullptr);  // the output goes before the platform does
  Oxbeam::Platform::SetUrlOpener(nullptr);
  return failures == 0 ? 0 : 4;
}
