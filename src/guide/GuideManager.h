// Decides when the tutorial guide runs, and what a new game does when its script cannot run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "engine/Json.h"
#include "engine/Routine.h"

namespace Oxbeam {

// The guides of the game; a member's name names its completion key and its script asset.
enum class GuideID : int { 新手引导 = 0 };
const char* GuideName(GuideID id);

class GuideManager : public MonoSingleton<GuideManager, ComponentEx> {
 public:
  void OnSingletonInit() override;
  // The watch: on every fixed step a guide whose condition holds is queued.
  void FixedUpdate() override;

  // The completion key "GuideID" + name holds 1.
  bool IsGuideClear(GuideID id) const;
  void CompleteGuide(GuideID id);

  // Guides not yet completed, with their start conditions.
  std::map<GuideID, std::function<bool()>> dicGuides;
  // Guides whose condition held, in order; the first is running or about to run.
  std::vector<GuideID> listGuides;
  // A guide is starting or running.
  bool IsInGuide = false;

  static constexpr const char* kRoutineName = "Ready2Guide";

 private:
  void CheckGuide();
  void DoGuide();
  // Waits until no pop-up is open, then starts the first queued guide's script.
  keel::Routine Ready2Guide();
  // Hands a loaded script to the guide runtime; false when it cannot be run.
  bool StartScript(GuideID id, const keel::Json& script);
  // A guide whose script cannot run must not leave a new player on an empty screen: the game
  // goes on as the guide's end leaves it (main screen open, every site's tap area unlocked).
  void FinishWithoutScript(GuideID id, const std::string& why);
};

}  // namespace Oxbeam
