// The pop sound, then the orders page as a pop-up.
#include "guide/actions/OpenOrder.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "guide/actions/GuideAction.h"
#include "orders/OrderUI.h"

namespace Oxbeam {

void OpenOrder::OnStart() {
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  GameEntry::UI()->OpenUI<OrderUI>(UILevel::PopUI);
}

OXBEAM_REGISTER_GUIDE_ACTION(OpenOrder);

}  // namespace Oxbeam
