// The script command that hands the game to the autoplay bot, and the runner's --bot options.
#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Oxbeam {

class ScriptEngine;

//   bot [--until-stage N] [--hours H] [--ads] [--stall-minutes M] [--play-on] [--trace]
// plays on as the bot; its stage lines go to progress, its summary is the command's answer.
void AddBotCommand(ScriptEngine& engine, std::ostream& progress);

// oxbeam-sim --bot with the same options; Line() is the bot command they make.
struct BotCommandLine {
  bool bot = false;
  int untilStage = 0;
  double hours = 0;
  bool ads = false;
  double stallMinutes = 0;
  bool playOn = false;
  void AddTo(CLI::App& app);
  std::string Line() const;
};

}  // namespace Oxbeam
