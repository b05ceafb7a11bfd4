// Read at every tick: the store is the only place the flag lives.
#include "guide/actions/WaitTrue.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/bt/TaskFields.h"
#include "guide/UIGuideMask.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void WaitTrue::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("Key", Key, keel::bt::Need::Required);
  fields.Field("hint", hint);
}

namespace {
double RealNow() {
  return keel::Engine::Current().GetTime().unscaledTime;
}
}  // namespace

void WaitTrue::OnStart() {
  since_ = RealNow();
  ticks_ = 0;
}

keel::bt::TaskStatus WaitTrue::OnUpdate() {
  if (GameEntry::GameData()->GetBool(Key, false)) return keel::bt::TaskStatus::Success;
  // A flag an earlier run set passes on the first tick: only a real wait shows its hint.
  if (++ticks_ == 2 && !hint.empty() && GameEntry::UI())
    if (UIGuideMask* mask = GameEntry::UI()->GetUI<UIGuideMask>()) mask->ShowHint(hint);
  if (!AStepWasSkipped(*this) || RealNow() - since_ < kSkippedWaitSeconds)
    return keel::bt::TaskStatus::Running;
  keel::Log::Warning("guide step " + Describe() + " stops waiting for " + Key +
                     ": an earlier step finished without its work");
  return keel::bt::TaskStatus::Success;
}

void WaitTrue::OnEnd(keel::bt::TaskStatus status) {
  (void)status;
  OnAbort();
}

void WaitTrue::OnAbort() {
  // A game that ends mid-wait aborts the step after its panels are gone.
  UIManager* ui = GameEntry::UI();
  if (hint.empty() || !ui) return;
  if (UIGuideMask* mask = ui->GetUI<UIGuideMask>()) mask->HideHint();
}

OXBEAM_REGISTER_GUIDE_ACTION(WaitTrue);

}  // namespace Oxbeam
