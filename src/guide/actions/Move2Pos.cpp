// The glide, then the optional event.
#include "guide/actions/Move2Pos.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void Move2Pos::DeclareFields(keel::bt::TaskFields& fields) {
  GuideCameraTask::DeclareFields(fields);
  fields.Field("onReachEventKey", onReachEventKey);
}

void Move2Pos::OnStart() {
  DropGlide();
  BeginLookup();
}

keel::bt::TaskStatus Move2Pos::OnUpdate() {
  using keel::bt::TaskStatus;
  if (Arrived()) return TaskStatus::Success;
  if (Overdue()) {
    Skip("the camera did not arrive");
    return TaskStatus::Success;
  }
  if (Gliding()) return TaskStatus::Running;
  switch (LookUpTarget()) {
    case Lookup::Waiting:
      return TaskStatus::Running;
    case Lookup::GaveUp:
      return TaskStatus::Success;
    case Lookup::Found:
      break;
  }
  Glide([key = onReachEventKey] {
    if (!key.empty()) GameEntry::Event()->Send(key);
  });
  return Arrived() ? TaskStatus::Success : TaskStatus::Running;
}

OXBEAM_REGISTER_GUIDE_ACTION(Move2Pos);

}  // namespace Oxbeam
