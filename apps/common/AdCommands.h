// Script commands over the advertising service and the network: what the next rewarded
// advertisement does, and the reachability the game's network check sees.
#pragma once

namespace Oxbeam {

class ScriptEngine;

//   ads complete|fail|unready   the next rewarded advertisement of the local service
//   network on|off              the reachability the game sees
void AddAdCommands(ScriptEngine& engine);

}  // namespace Oxbeam
