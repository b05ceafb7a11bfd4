// Finding a step's target by variable, scene name or panel path, with the missing-target limit.
#include "guide/actions/GuideTargetTask.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UISystem.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

// Resolves the object a guide step acts on by polling, without blocking the script. BeginLookup
// notes the start time; each AwaitTarget call then tries the variable first and the name second,
// and stores what it finds so that later Target calls return it. BeginLookup has to come first,
// since the waiting limit is measured from since_.
void GuideTargetTask::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("targetObj", targetObj);
  fields.Field("targetName", targetName);
}

keel::GameObject* GuideTargetTask::FindByName(const std::string& name) {
  if (name.empty()) return nullptr;
  keel::Engine& engine = keel::Engine::Current();
  std::size_t slash = name.find('/');
  // For BuildUI/Bg/Button_unlock the panel is BuildUI and Bg/Button_unlock is the path inside it.
  // If no such panel is found, the whole name goes to the scene lookup.
  if (slash != std::string::npos)
    if (keel::UIPanel* panel = engine.GetUI().Panels().FindByName(name.substr(0, slash))) {
      keel::GameObject* widget = panel->GetGameObject()->Find(name.substr(slash + 1));
      // An inactive widget counts as missing, so the step keeps waiting until it is shown or the
      // limit passes.
      return widget && widget->ActiveInHierarchy() ? widget : nullptr;
    }
  return engine.GetScene().Find(name);
}

double GuideTargetTask::Now() {
  return keel::Engine::Current().GetTime().unscaledTime;
}

void GuideTargetTask::BeginLookup() {
  since_ = Now();
}

std::optional<keel::bt::TaskStatus> GuideTargetTask::AwaitTarget() {
  if (Target()) return std::nullopt;
  if (keel::GameObject* found = FindByName(targetName)) {
    targetObj.Set(keel::bt::ObjectRef(found));
    return std::nullopt;
  }
  if (Now() - since_ < kMissingTargetSeconds) return keel::bt::TaskStatus::Running;
  keel::Log::Error("找不到名为:" + targetName + "的对象");
  Skip("its target is missing");
  return keel::bt::TaskStatus::Success;
}

void GuideTargetTask::Skip(const std::string& why) const {
  keel::Log::Warning("guide step " + Describe() + " finishes without its work: " + why);
  MarkStepSkipped(*this);
}

}  // namespace Oxbeam
