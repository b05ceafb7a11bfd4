// Glide first or not, then hand the target to the camera's follow.
#include "guide/actions/CameraFollow.h"

#include "core/GameEntry.h"
#include "guide/CameraManager.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void CameraFollow::DeclareFields(keel::bt::TaskFields& fields) {
  GuideCameraTask::DeclareFields(fields);
  fields.Field("needMove", needMove);
}

void CameraFollow::OnStart() {
  DropGlide();
  BeginLookup();
}

keel::bt::TaskStatus CameraFollow::OnUpdate() {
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
  if (!needMove) {
    Follow();
    return TaskStatus::Success;
  }
  Glide([this] { Follow(); });
  return Arrived() ? TaskStatus::Success : TaskStatus::Running;
}

// The target may have gone while the camera glided; the camera then stays where it arrived.
void CameraFollow::Follow() {
  if (CameraManager* camera = GameEntry::Camera(); camera && Target())
    camera->FollowObj(Target(), offset, size);
}

OXBEAM_REGISTER_GUIDE_ACTION(CameraFollow);

}  // namespace Oxbeam
