// oxbeam-sim: the real game, headless, driven by a command script on a fake wall clock.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "BotCommand.h"
#include "CommandLine.h"
#include "DiskCommand.h"
#include "GameSession.h"
#include "ReplayPlayer.h"
#include "ScriptEngine.h"
#include "StatsCommand.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"
#include "screens/SaveTransfer.h"

namespace {

// The process id keeps runs at the same time apart, and the counter steps past folders left by an
// earlier process with the same id. create_directory returns true only when it made the folder
// itself; one that exists gives false without an error and the loop goes on. Real errors are
// retried until i reaches 101, then a fixed path is returned without being created.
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

// Indent -1 keeps the answer on one line, as readers of the output expect. Bytes that are not
// valid UTF-8, as a file name may hold, are replaced instead of making dump throw.
std::string Dump(const keel::Json& j) {
  return j.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
}

// --replay FILE [--until-frame N]: the recording played back on a scratch save; the verdict as
// one JSON line, then (with --until-frame) the script prompt on the game as it stood. Exit 1
// when the replay went another way than the session, 2 when the file is refused.
int Replay(const Oxbeam::CommandLine& line) {
  Oxbeam::ReplayReader reader;
  std::string error;
  auto refuse = [](const std::string& why) {
    std::cout << Dump({{"cmd", "replay"}, {"ok", false}, {"error", why}}) << '\n';
    return 2;
  };
  if (!reader.Open(*line.replay, &error)) return refuse(error);
  // Only a folder made here is deleted at the end; one named on the command line is kept.
  bool scratch = line.session.dataDir.empty();
  std::filesystem::path folder = scratch ? FreshDataDir() : line.session.dataDir;
  int status = 0;
  {
    // The inner block ends the player, and the session it holds, before the folder beneath it is
    // removed.
    Oxbeam::ReplayPlayer player(std::move(reader), line.session.assets, folder);
    if (!player.Start(&error)) {
      status = refuse(error);
    } else {
      player.PlayTo(line.untilFrame.value_or(-1));
      keel::Json verdict = player.Verdict();
      verdict["cmd"] = "replay";
      verdict["ok"] = !player.Diverged();
      // Flushed so that a program reading through a pipe has the verdict before the prompt starts
      // waiting for commands.
      std::cout << Dump(verdict) << '\n' << std::flush;
      status = player.Diverged() ? 1 : 0;
      if (line.untilFrame) {
        // Runs on the player's own session and clock, so commands carry on from the frame where
        // playback stopped.
        Oxbeam::ScriptEngine prompt(player.Session(), &player.GetClock(), 1.0 / line.fps);
        std::ifstream file;
        if (line.script && *line.script != "-") file.open(*line.script);
        prompt.Run(line.script && *line.script != "-" ? file : std::cin, std::cout);
      }
    }
  }
  std::error_code ec;
  // The error code form does not throw, so a failed clean-up leaves the exit status as it was.
  if (scratch) std::filesystem::remove_all(folder, ec);
  return status;
}

// --export FILE and --import FILE on the launched game, as the settings panel does them; one
// JSON line each. False when the file was refused.
bool Transfer(const Oxbeam::CommandLine& line, Oxbeam::GameSession& session) {
  using Oxbeam::SaveTransfer;
  bool ok = true;
  // The error text is always the English one, whatever language the game shows; detail carries the
  // particular cause.
  auto refused = [](const char* cmd, SaveTransfer::Refusal r, const std::string& why) {
    return keel::Json{{"cmd", cmd},
                      {"ok", false},
                      {"error", Oxbeam::GameEntry::Localization()->GetValue(
                                    SaveTransfer::RefusalKey(r), Oxbeam::LanguageCode::English)},
                      {"detail", why}};
  };
  if (line.exportFile) {
    std::string why;
    SaveTransfer::Refusal r = SaveTransfer::Export(*line.exportFile, &why);
    // A refused export does not stop an import asked for in the same run, but the function still
    // returns false at the end.
    ok = r == SaveTransfer::Refusal::None;
    std::cout << Dump(ok ? keel::Json{{"cmd", "export"}, {"ok", true}, {"file", *line.exportFile}}
                         : refused("export", r, why))
              << '\n';
  }
  if (line.importFile && session.Running()) {
    std::string bytes, why;
    Oxbeam::SavePreview preview;
    SaveTransfer::Refusal r = SaveTransfer::Read(*line.importFile, &bytes, &why);
    // Each step runs only if the one before it was accepted, so r keeps the first refusal and
    // nothing is imported from a file that failed inspection.
    if (r == SaveTransfer::Refusal::None) r = SaveTransfer::Inspect(bytes, &preview, &why);
    if (r == SaveTransfer::Refusal::None) r = SaveTransfer::Import(bytes, &why);
    if (r != SaveTransfer::Refusal::None) {
      std::cout << Dump(refused("import", r, why)) << '\n';
      return false;
    }
    std::string kept = SaveTransfer::KeptSave().filename().string();
    session.Frame(0);  // the frame at whose end the save is put in place
    std::cout << Dump({{"cmd", "import"},
                       {"ok", session.Running()},
                       {"level", preview.level},
                       {"stage", preview.stage},
                       {"money", preview.money},
                       {"exported", preview.exported},
                       {"kept", kept}})
              << '\n';
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Oxbeam::CommandLine line;
  line.session.assets = OXBEAM_DEFAULT_ASSETS;
  line.session.localAds = true;
  // Standard input unless a script is named. The code below reads *line.script without a check and
  // relies on this value.
  line.script = "-";
  CLI::App app{
      "oxbeam-sim: the game headless. Reads one command a line (run, clock, background, "
      "foreground, quit, launch, store, log, click, ui, tap, find, camera, ads, network, bot, "
      "stats, disk) and "
      "answers each with one JSON line.",
      "oxbeam-sim"};
  line.AddTo(app);
  Oxbeam::BotCommandLine bot;
  bot.AddTo(app);
  if (std::optional<int> status = Oxbeam::CommandLine::Parse(app, argc, argv)) return *status;
  // A replay builds its own player and folder, so it branches off before the clock, the save
  // folder and the session are set up.
  if (line.replay) return Replay(line);

  Oxbeam::FakeClock clock;
  if (line.clock) clock.Set(*Oxbeam::Clock::Parse(*line.clock));
  if (line.session.dataDir.empty()) {
    line.session.dataDir = FreshDataDir();
    keel::Log::Info("save folder: " + line.session.dataDir.string());
  }
  // With --bot the script runs only when one is named; the bot plays after it.
  bool script = !bot.bot || app.count("--script") > 0;
  std::ifstream file;
  if (script && *line.script != "-") {
    // Opened before the session exists, so a wrong path ends with 2 and no game is launched.
    file.open(*line.script);
    if (!file) {
      std::cerr << "oxbeam-sim: cannot read script " << *line.script << "\n";
      return 2;
    }
  }
  Oxbeam::TestDeviceInfo device;
  Oxbeam::GameSession session(line.session, clock, device);
  // Set before Launch so that the recording can take in the launch itself.
  if (line.record) session.RecordTo(*line.record);
  if (!session.Launch()) return 1;
  if (!Transfer(line, session)) return 1;
  Oxbeam::ScriptEngine engine(session, &clock, 1.0 / line.fps);
  // Commands are added before the script runs, as it may use them; the bot run below also goes
  // through the engine as a command.
  Oxbeam::AddBotCommand(engine, std::cout);
  Oxbeam::AddStatsCommand(engine, session);
  Oxbeam::AddDiskCommand(engine);
  if (script) engine.Run(*line.script == "-" ? std::cin : file, std::cout);
  int status = 0;
  if (bot.bot) {
    // No answer becomes an empty object, which has no "ok" and so ends in status 1 like a failed
    // run.
    keel::Json summary = engine.Execute(bot.Line()).value_or(keel::Json::object());
    std::cout << summary.dump(-1, ' ', false, keel::Json::error_handler_t::replace) << '\n';
    status = summary.value("ok", false) ? 0 : 1;
  }
  session.Quit();
  return status;
}
