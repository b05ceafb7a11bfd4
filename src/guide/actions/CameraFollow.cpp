// Glide first or not, then hand the target to the camera's follow.
#include "guide/actions/CameraFollow.h"

#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void CameraFollow::DeclareFields(keel::bt::TaskFields& fields) {
  GuideCameraTask::DeclareFields(fields);
  fields.Field("needMove", needMove);
}

// The target may have gone while the camera glided; the camera then stays where it arrived.
void CameraFollow::Arrive() {
  if (CameraManager* camera = GameEntry::Camera(); camera && Target())
    camera->FollowObj(Target(), offset, size);
}

OXBEAM_REGISTER_GUIDE_ACTION(CameraFollow);

}  // namespace Oxbeam
