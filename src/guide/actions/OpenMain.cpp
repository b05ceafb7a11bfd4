// The main screen at the common level.
#include "guide/actions/OpenMain.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "guide/actions/GuideAction.h"
#include "screens/UImain.h"

namespace Oxbeam {

void OpenMain::OnStart() {
  GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
}

OXBEAM_REGISTER_GUIDE_ACTION(OpenMain);

}  // namespace Oxbeam
