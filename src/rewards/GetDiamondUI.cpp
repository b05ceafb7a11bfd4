// Thirty diamonds for a completed view.
#include "rewards/GetDiamondUI.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {

void GetDiamondUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnInit(uiData);
  data_ = BindData<GetDiamondUIData>(uiData);
  OnClick(
      "Bg/Button_Claim",
      [this] {
        GameEntry::Audio()->PlaySound("TX_Sn_button");
        RequestAd(AdsType::JL_MoreDiamond, [this] { Grant(); });
      },
      true);
}

void GetDiamondUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnOpen(uiData);
  SetText("Bg/Num", std::to_string(kDiamonds));
  if (keel::GameObject* mark = Widget("Bg/Button_Claim/AD")) mark->SetActive(true);
}

void GetDiamondUI::Grant() {
  TimedRewards::HoldOffInterstitial();
  GameEntry::Data()->AddDiamond(kDiamonds);
  FlyReward("TX_AddDiamond", "DiamondBar");
  GameEntry::Event()->Send(EventID::RefreshMoney);
  ClosePanel();
}

void GetDiamondUI::OnClose() {
  RewardPanelBase::OnClose();
  GameEntry::Event()->Send(EventID::RefreshGetDTime);
}

}  // namespace Oxbeam
