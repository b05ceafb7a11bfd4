// Shortfall reactions shared by every panel that sells for diamonds.
#include "rewards/Shortfall.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "rewards/GetDiamondUI.h"

namespace Oxbeam {

void Shortfall::Diamonds() {
  GameEntry::Tips()->ShowTips(UserData::NoDiamond);
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  GameEntry::UI()->OpenUI<GetDiamondUI>(UILevel::PopUI);
}

}  // namespace Oxbeam
