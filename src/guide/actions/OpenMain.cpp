// The main screen at the common level.
#include "guide/actions/OpenMain.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UImain.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void OpenMain::OnStart() {
  GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
}

OXBEAM_REGISTER_GUIDE_ACTION(OpenMain);

}  // namespace Oxbeam
