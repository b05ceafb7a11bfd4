// The first upgrade item's flag decides.
#include "guide/actions/StopYD.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/bt/TaskFields.h"
#include "factory/SiteNames.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

// Clears the flag named by key when the step starts, unless PlayerFinishedTask is saved as true; a
// save without that flag reads as false, so key is cleared.
void StopYD::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("key", key, keel::bt::Need::Required);
}

void StopYD::OnStart() {
  GameDataManager* save = GameEntry::GameData();
  if (!save->GetBool(GuideFlags::PlayerFinishedTask, false)) save->SetBool(key, false);
}

OXBEAM_REGISTER_GUIDE_ACTION(StopYD);

}  // namespace Oxbeam
