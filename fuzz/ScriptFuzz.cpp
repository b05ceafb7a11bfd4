// The script-line parser and every command: the input's lines are run by the script engine on
// the running game. A hostile line must be answered (ok false), never crash. Runs longer than
// a second are cut to one so that an input stays quick; the bounds themselves are checked
// before anything runs.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "ScriptEngine.h"

namespace {
std::unique_ptr<Oxbeam::ScriptEngine> gScript;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  Oxbeam::fuzz::RunningGame& game = Oxbeam::fuzz::Game();
  gScript = std::make_unique<Oxbeam::ScriptEngine>(game.Session(), &game.Clock(), 1.0 / 60);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = Oxbeam::fuzz::Text(data, size);
  int lines = 0;
  while (!input.empty() && lines++ < 32) {
    std::size_t end = input.find('\n');
    std::string line(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    std::string error;
    std::optional<Oxbeam::ScriptEngine::Args> args = Oxbeam::ScriptEngine::Tokenize(line, &error);
    if (args && args->size() == 2 && (*args)[0] == "run" &&
        std::strtod((*args)[1].c_str(), nullptr) > 1)
      line = "run 1";
    std::optional<keel::Json> answer = gScript->Execute(line);
    if (answer && (!answer->contains("ok") || !answer->contains("cmd"))) std::abort();
  }
  Oxbeam::fuzz::RunningGame& game = Oxbeam::fuzz::Game();
  if (!game.Session().Running()) game.Session().Launch();
  return 0;
}
