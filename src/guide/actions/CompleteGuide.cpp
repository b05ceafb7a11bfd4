// The completion key, the mask and the "guide_complete" analytics event.
#include "guide/actions/CompleteGuide.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "guide/UIGuideMask.h"
#include "guide/actions/GuideAction.h"
#include "guide/actions/GuideStart.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {

// Ends a guide in one step: OnStart does all the work through the game's managers, and the task
// then succeeds on its first update.
void CompleteGuide::DeclareFields(keel::bt::TaskFields& fields) {
  GuideIDField(fields, guideID);
}

void CompleteGuide::OnStart() {
  GameEntry::Guide()->CompleteGuide(guideID);
  GameEntry::UI()->CloseUI<UIGuideMask>();
  // Reporting is optional: without an SDK manager the guide still completes.
  if (SDKManager* sdk = GameEntry::SDK())
    sdk->SendEvent("guide_complete", {{"guideName", GuideName(guideID)}});
}

OXBEAM_REGISTER_GUIDE_ACTION(CompleteGuide);

}  // namespace Oxbeam
