// The same end the game takes when no guide script can run.
#include "guide/actions/YDFinishDeal.h"

#include "core/GameEntry.h"
#include "guide/GuideManager.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void YDFinishDeal::OnStart() {
  GameEntry::Guide()->UnlockAllTapAreas();
}

OXBEAM_REGISTER_GUIDE_ACTION(YDFinishDeal);

}  // namespace Oxbeam
