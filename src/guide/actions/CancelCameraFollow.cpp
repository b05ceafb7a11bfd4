// Following nothing, with the default view size.
#include "guide/actions/CancelCameraFollow.h"

#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void CancelCameraFollow::OnStart() {
  if (CameraManager* camera = GameEntry::Camera()) camera->FollowObj(nullptr, {}, 20);
}

OXBEAM_REGISTER_GUIDE_ACTION(CancelCameraFollow);

}  // namespace Oxbeam
