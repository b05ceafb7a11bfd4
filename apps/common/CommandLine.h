// The command line both front-ends share (CLI11): the save folder, the assets, the seed, a fake
// clock, a script and the frame rate, each checked, with --help and --version.
#pragma once

#include <optional>
#include <string>

#include "GameSession.h"

namespace CLI {
class App;
}

namespace Oxbeam {

struct CommandLine {
  SessionOptions session;
  std::optional<std::string> script;  // FILE, or "-" for standard input
  std::optional<std::string> clock;   // "YYYY-MM-DD HH:MM:SS"
  double fps = 60;
  std::optional<std::string> record;  // the session's recording goes to this file
  std::optional<std::string> replay;  // play this recording back instead of a new session
  std::optional<long long> untilFrame;
  std::optional<std::string> exportFile;  // write the save as an export there, after launch
  std::optional<std::string> importFile;  // load this export in place of the save, after launch

  // Adds the shared options to app.
  void AddTo(CLI::App& app);
  // Parses argv into app; nothing when the program goes on, else its exit status: 0 after
  // --help or --version, 2 after an error (which names the option or value at fault).
  static std::optional<int> Parse(CLI::App& app, int argc, char** argv);
};

}  // namespace Oxbeam
