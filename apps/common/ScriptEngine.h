// The command scripts both front-ends run: one command a line, one JSON answer a line.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Oxbeam {

class FakeClock;
class GameSession;

class ScriptEngine {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<keel::Json(const Args& args)>;

  // clock: the wall clock the script may move (null: a real clock, 'clock' is refused).
  ScriptEngine(GameSession& session, FakeClock* clock, double frameSeconds);

  // The answer to one line, or nothing for a blank line or a # comment.
  std::optional<keel::Json> Execute(const std::string& line);
  // Runs every line of the stream, writing one answer line per command; returns the number of
  // commands that failed.
  int Run(std::istream& in, std::ostream& out);

  // Front-ends add commands of their own (the desktop's screenshot).
  void AddCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
  }
  // Called for every frame 'run' advances (the desktop draws here); default: tick the engine.
  void SetFrameRunner(std::function<void(double)> runner) { frameRunner_ = std::move(runner); }

  static std::optional<Args> Tokenize(const std::string& line, std::string* error);
  static keel::Json Fail(const std::string& error);

 private:
  keel::Json Run(const Args& args);
  keel::Json Clock(const Args& args);
  keel::Json StoreCommand(const Args& args);
  keel::Json LogCommand();
  bool RequireRunning(keel::Json* answer) const;

  GameSession& session_;
  FakeClock* clock_;
  double frameSeconds_;
  std::function<void(double)> frameRunner_;
  std::map<std::string, Command> commands_;
  std::size_t logSerial_ = 0;
};

}  // namespace Oxbeam
