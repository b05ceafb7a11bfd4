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
std::size_t CountObjects(const keel::GameObject* o) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < o->ChildCount(); ++i) n += CountObjects(o->GetChild(i));
  return n;
}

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
    std::size_t objects = 0;
    for (const auto& root : game->GetScene().Roots()) objects += CountObjects(root.get());
    return {{"ok", true},
            {"objects", objects},
            {"components", game->GetScene().ComponentCount()},
            {"tweens", game->Tweens().ActiveCount()},
            {"routines", game->Routines().Count()},
            {"rssKiB", ResidentKiB()}};
  });
}

}  // namespace Oxbeam
