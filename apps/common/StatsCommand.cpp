// Counts walk the scene tree once; the memory figure is the kernel's own (Linux).
#include "StatsCommand.h"

#include <fstream>
#include <string>

#include "GameSession.h"
#include "ScriptEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Oxbeam {
namespace {
// VmRSS of /proc/self/status, or -1 where the system has none.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmRSS:") {
      long kib = -1;
      status >> kib;
      return kib;
    }
  return -1;
}
}  // namespace

void AddStatsCommand(ScriptEngine& engine, GameSession& session) {
  engine.AddCommand("stats", [&session](const ScriptEngine::Args& args) -> keel::Json {
    if (args.size() != 1) return ScriptEngine::Fail("usage: stats");
    keel::Engine* game = session.GetEngine();
    if (!game) return ScriptEngine::Fail("the app is not running (use launch)");
    return {{"ok", true},
            {"objects", game->GetScene().ObjectCount()},
            {"components", game->GetScene().ComponentCount()},
            {"tweens", game->Tweens().ActiveCount()},
            {"routines", game->Routines().Count()},
            {"rssKiB", ResidentKiB()}};
  });
}

}  // namespace Oxbeam
