// The guide mask and the "guide_start" analytics event.
#include "guide/actions/GuideStart.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/bt/TaskFields.h"
#include "guide/UIGuideMask.h"
#include "guide/actions/GuideAction.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {

// Opens the guide's mask and reports the start, both in OnStart. GuideIDField also serves the
// CompleteGuide step, so both read the guide from the script in the same way.
void GuideIDField(keel::bt::TaskFields& fields, GuideID& value) {
  fields.Enum("GuideID", value, {{"新手引导", GuideID::新手引导}});
}

void GuideStart::DeclareFields(keel::bt::TaskFields& fields) {
  GuideIDField(fields, guideID);
}

void GuideStart::OnStart() {
  GameEntry::UI()->OpenUI<UIGuideMask>(UILevel::CanvasPanel);
  // The mask goes up whether or not there is an SDK manager to report to.
  if (SDKManager* sdk = GameEntry::SDK())
    sdk->SendEvent("guide_start", {{"guideName", GuideName(guideID)}});
}

OXBEAM_REGISTER_GUIDE_ACTION(GuideStart);

}  // namespace Oxbeam
