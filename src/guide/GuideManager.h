// Decides when the tutorial guide runs, runs its script, and what a new game does when the
// script cannot run or ends without completing the guide.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "core/UserData.h"
#include "engine/Json.h"
#include "engine/Routine.h"

namespace keel::bt {
class BehaviorTreeRunner;
}

namespace Oxbeam {

class GuideManager : public MonoSingleton<GuideManager, ComponentEx> {
 public:
  void OnSingletonInit() override;
  // The watch: on every fixed step a guide whose condition holds is queued.
  void FixedUpdate() override;
  // A script that has ended without completing its guide gets the guide's end.
  void Update() override;

  // The completion key "GuideID" + name holds 1.
  bool IsGuideClear(GuideID id) const;
  void CompleteGuide(GuideID id);
  // The guide's end for the factory: the tap areas of the first chain's sites and of the steel
  // collection area are enabled, and the flag that lets every site be tapped is set.
  void UnlockAllTapAreas();

  // Guides not yet completed, with their start conditions.
  std::map<GuideID, std::function<bool()>> dicGuides;
  // Guides whose condition held, in order; the first is running or about to run.
  std::vector<GuideID> listGuides;
  // A guide is starting or running.
  bool IsInGuide = false;
  // Runs the guide scripts; made on the manager's object when the first script starts.
  keel::bt::BehaviorTreeRunner* behavior = nullptr;

  static constexpr const char* kRoutineName = "Ready2Guide";

 private:
  void CheckGuide();
  void DoGuide();
  // Waits until no pop-up is open, then starts the first queued guide's script.
  keel::Routine Ready2Guide();
  // Loads the script and hands it to the runner; false (the problems logged) when it is
  // refused.
  bool StartScript(GuideID id, const keel::Json& script);
  // A guide whose script cannot run, or ends without completing it, must not leave a new player
  // under its mask or on an empty screen: the guide's panels close and the game goes on as the
  // guide's end leaves it (main screen open, every site's tap area unlocked, guide completed).
  void FinishWithoutScript(GuideID id, const std::string& why);

  // The guide whose script the runner was given, while it runs.
  std::optional<GuideID> running_;
};

}  // namespace Oxbeam
