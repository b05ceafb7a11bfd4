// Thirty diamonds for a completed view.
#include "rewards/GetDiamondUI.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {

// Pays a fixed number of diamonds for a rewarded view: OnInit ties the claim button to the
// advertisement, whose reward callback is Grant, which credits, plays the flight and closes the
// panel.
void GetDiamondUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnInit(uiData);
  data_ = BindData<GetDiamondUIData>(uiData);
  OfferForAd("Bg/Button_Claim", AdsType::JL_MoreDiamond, [this] { Grant(); });
}

void GetDiamondUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnOpen(uiData);
  SetText("Bg/Num", std::to_string(kDiamonds));
}

void GetDiamondUI::Grant() {
  TimedRewards::HoldOffInterstitial();
  GameEntry::Data()->AddDiamond(kDiamonds);
  FlyReward("TX_AddDiamond", "DiamondBar");
  // Follows the credit, so listeners read the new balance.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  ClosePanel();
}

void GetDiamondUI::OnClose() {
  RewardPanelBase::OnClose();
  // Goes out on closing with or without a claim.
  GameEntry::Event()->Send(EventID::RefreshGetDTime);
}

}  // namespace Oxbeam
