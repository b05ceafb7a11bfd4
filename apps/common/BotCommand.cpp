// Option checks of the bot command; the play itself is the bot's.
#include "BotCommand.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <ostream>

#include "Bot.h"
#include "ScriptEngine.h"
#include "core/GameDataManager.h"

namespace Oxbeam {
namespace {
// Brings bot options from two sources into one form. The script command parses its words into
// BotOptions, probes that the app runs and plays to the end before it answers. BotCommandLine
// binds the runner's options to its fields and writes them back as a script line, so what Line
// produces has to stay within what the handler parses. Tracing can be asked for only in the script
// form.
constexpr const char* kUsage =
    "usage: bot [--until-stage N] [--hours H] [--ads] [--stall-minutes M] [--play-on] [--trace] "
    "(N 1 to 36, H above 0 up to a simulated year, M above 0)";

// The lower bound is excluded and the upper one included: for a stage, 0 is refused and 36
// accepted. The finite check also keeps out NaN and infinity. Use the value only when this returns
// true.
bool Number(const std::string& text, double low, double high, double* value) {
  return GameDataManager::ParseDouble(text, value) && std::isfinite(*value) && *value > low &&
         *value <= high;
}
}  // namespace

void AddBotCommand(ScriptEngine& engine, std::ostream& progress) {
  // Both references are kept in the stored handler, so the engine and the stream must outlive the
  // command's registration.
  engine.AddCommand("bot", [&engine, &progress](const ScriptEngine::Args& args) -> keel::Json {
    BotOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const std::string& word = args[i];
      double value = 0;
      // An option that needs a value but stands last matches no branch and ends in the usage
      // message, as does one whose value is out of range.
      bool hasValue = i + 1 < args.size();
      if (word == "--ads") {
        options.ads = true;
      } else if (word == "--trace") {
        options.trace = true;
      } else if (word == "--play-on") {
        options.playOn = true;
      } else if (word == "--until-stage" && hasValue &&
                 Number(args[i + 1], 0, Bot::kLastStage, &value) && value == std::floor(value)) {
        options.untilStage = static_cast<int>(value);
        // Steps over the value; otherwise the next round would take it for an unknown option and
        // refuse the whole line.
        ++i;
      } else if (word == "--hours" && hasValue &&
                 Number(args[i + 1], 0, ScriptEngine::kMaxRunSeconds / 3600, &value)) {
        options.hours = value;
        ++i;
      } else if (word == "--stall-minutes" && hasValue &&
                 Number(args[i + 1], 0, ScriptEngine::kMaxRunSeconds / 60, &value)) {
        options.stallSeconds = value * 60;
        ++i;
      } else {
        return ScriptEngine::Fail(kUsage);
      }
    }
    // Runs the engine from inside one of its own commands. A run of zero seconds serves as the
    // probe, and no answer at all counts as not running.
    if (!engine.Execute("run 0").value_or(keel::Json::object()).value("ok", false))
      return ScriptEngine::Fail("the app is not running (use launch)");
    return Bot(engine, options, progress).Play();
  });
}

// The parser keeps references to these fields and fills them while parsing, so this object must
// stay in place until then.
void BotCommandLine::AddTo(CLI::App& app) {
  app.add_flag("--bot", bot, "play on as the autoplay bot (after the script, if one is given)");
  app.add_option("--until-stage", untilStage, "the bot stops once this task stage is completed")
      ->check(CLI::Range(1, Bot::kLastStage));
  // This range includes 0, unlike the script command's check. Line leaves a zero out, so the
  // handler never sees it.
  app.add_option("--hours", hours, "the bot stops after this many simulated hours")
      ->check(CLI::Range(0.0, ScriptEngine::kMaxRunSeconds / 3600));
  app.add_flag("--ads", ads, "the bot watches the advertisements the game offers");
  app.add_flag("--play-on", playOn,
               "after the task chain's end the bot goes on playing (orders, upgrades) until the "
               "hours are up");
  app.add_option("--stall-minutes", stallMinutes,
                 "simulated minutes without progress the bot takes for a soft-lock (default 60)")
      ->check(CLI::Range(0.001, ScriptEngine::kMaxRunSeconds / 60));
}

// Fields at zero are omitted and the handler's defaults apply: no stall minutes means 3600
// seconds. Stage 5 with 2 hours gives "bot --until-stage 5 --hours 2.000000".
std::string BotCommandLine::Line() const {
  std::string line = "bot";
  if (untilStage > 0) line += " --until-stage " + std::to_string(untilStage);
  if (hours > 0) line += " --hours " + std::to_string(hours);
  if (ads) line += " --ads";
  if (stallMinutes > 0) line += " --stall-minutes " + std::to_string(stallMinutes);
  if (playOn) line += " --play-on";
  return line;
}

}  // namespace Oxbeam
