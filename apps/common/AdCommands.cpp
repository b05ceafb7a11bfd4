// The ads and network commands act on the platform's back-ends, not on the game.
#include "AdCommands.h"

#include "ScriptEngine.h"
#include "platform/LocalAdService.h"
#include "platform/Platform.h"

namespace Oxbeam {

// Registers two script commands whose handlers change platform state and answer in JSON. One sets
// what the local advertising service does with the next rewarded advertisement, the other
// overrides the reachability the platform reports. Both check their words before setting anything,
// so a refused command leaves the state as it was.
void AddAdCommands(ScriptEngine& engine) {
  engine.AddCommand("ads", [](const ScriptEngine::Args& args) -> keel::Json {
    const char* usage = "usage: ads complete|fail|unready";
    if (args.size() != 2) return ScriptEngine::Fail(usage);
    // The pointer cast gives null when the platform runs another advertising service, which turns
    // the command into a refusal.
    auto* local = dynamic_cast<LocalAdService*>(&Platform::GetAdService());
    if (!local) return ScriptEngine::Fail("the advertising service here takes no script");
    using Next = LocalAdService::NextRewarded;
    if (args[1] == "complete")
      local->SetNextRewarded(Next::Complete);
    else if (args[1] == "fail")
      local->SetNextRewarded(Next::Fail);
    else if (args[1] == "unready")
      local->SetNextRewarded(Next::Unready);
    else
      return ScriptEngine::Fail(usage);
    return {{"ok", true}, {"next", LocalAdService::NextRewardedName(local->GetNextRewarded())}};
  });
  engine.AddCommand("network", [](const ScriptEngine::Args& args) -> keel::Json {
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off"))
      return ScriptEngine::Fail("usage: network on|off");
    bool on = args[1] == "on";
    Platform::SetReachabilityOverride(on ? NetworkReachability::ViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable);
    return {{"ok", true}, {"network", on}};
  });
}

}  // namespace Oxbeam
