// The base of guide steps that act on a target: the object a script variable holds, else the
// scene object (or a panel's widget, "BuildUI/Bg/Button_unlock") of that name, which is stored
// back into the variable. A target that is still missing after a few seconds of real time is
// logged and the step finishes without it: a step that names something a restart has taken
// away (the first log of an earlier run) must not hold the whole guide.
#pragma once

#include <optional>
#include <string>

#include "engine/bt/Shared.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskFields.h"

namespace Oxbeam {

class GuideTargetTask : public keel::bt::Task {
 public:
  static constexpr double kMissingTargetSeconds = 10;

  void DeclareFields(keel::bt::TaskFields& fields) override;

  // An active scene object of that name, or the widget PANEL/child/widget of an open panel.
  static keel::GameObject* FindByName(const std::string& name);

 protected:
  // Starts the wait for the target; call it from OnStart.
  void BeginLookup();
  // Looks once more: nothing once the target is found, else what the step answers meanwhile:
  // Running while it waits, and Success once it gives up (after kMissingTargetSeconds it logs
  // "找不到名为:…的对象" and the step finishes without its work).
  std::optional<keel::bt::TaskStatus> AwaitTarget();
  keel::GameObject* Target() const { return targetObj.Get().Get(); }
  // The step ends without doing its work: a warning that names it and says why.
  void Skip(const std::string& why) const;
  // Real seconds since the engine started (the guide may stop the game's time).
  static double Now();

  keel::bt::SharedGameObject targetObj;
  std::string targetName;

 private:
  double since_ = 0;
};

}  // namespace Oxbeam
