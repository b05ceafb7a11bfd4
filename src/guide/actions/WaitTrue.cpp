// Read at every tick: the store is the only place the flag lives.
#include "guide/actions/WaitTrue.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/bt/TaskFields.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void WaitTrue::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("Key", Key, keel::bt::Need::Required);
}

namespace {
double RealNow() {
  return keel::Engine::Current().GetTime().unscaledTime;
}
}  // namespace

void WaitTrue::OnStart() {
  since_ = RealNow();
}

keel::bt::TaskStatus WaitTrue::OnUpdate() {
  if (GameEntry::GameData()->GetBool(Key, false)) return keel::bt::TaskStatus::Success;
  if (!AStepWasSkipped(*this) || RealNow() - since_ < kSkippedWaitSeconds)
    return keel::bt::TaskStatus::Running;
  keel::Log::Warning("guide step " + Describe() + " stops waiting for " + Key +
                     ": an earlier step finished without its work");
  return keel::bt::TaskStatus::Success;
}

OXBEAM_REGISTER_GUIDE_ACTION(WaitTrue);

}  // namespace Oxbeam
