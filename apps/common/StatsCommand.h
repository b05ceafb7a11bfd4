// The script command that counts what the running game holds, for the soak campaign: scene
// objects, components, running tweens and routines, and the process's resident memory.
#pragma once

namespace Oxbeam {

class GameSession;
class ScriptEngine;

//   stats    {"objects", "components", "tweens", "routines", "rssKiB"}
void AddStatsCommand(ScriptEngine& engine, GameSession& session);

}  // namespace Oxbeam
