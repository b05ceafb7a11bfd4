// The amount is shown at opening and paid from the income per minute read again at the grant.
#include "rewards/GetMoneyUI.h"

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {

// Offers minutes of income for a watched advertisement. OnInit ties Grant to the button, OnOpen
// fixes the minutes in bs, and Grant pays with that same bs, announces the new balance and closes
// the panel.
void GetMoneyUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnInit(uiData);
  data_ = BindData<GetMoneyUIData>(uiData);
  OfferForAd("Bg/Button_Claim", AdsType::JL_MoreMoney, [this] { Grant(); });
}

void GetMoneyUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnOpen(uiData);
  // Stage 21 gives 6 minutes and stage 22 gives 20; an unsaved stage counts as 1. At 500 per
  // minute the panel shows 3000 or 10000.
  bs = GameEntry::GameData()->GetInt(UserData::TaskStage, 1) < kLateStage ? 6 : 20;
  SetText("Bg/Num", UtilExtension::double2String(GameEntry::Data()->MinuteGains() * bs));
}

void GetMoneyUI::Grant() {
  TimedRewards::HoldOffInterstitial();
  DataManager* data = GameEntry::Data();
  data->addMoneyUP(data->MinuteGains() * bs);
  FlyReward("TX_AddMoney", "GoldBar");
  GameEntry::Event()->Send(EventID::RefreshMoney);
  ClosePanel();
}

// Sent at every close, whether or not the reward was paid.
void GetMoneyUI::OnClose() {
  RewardPanelBase::OnClose();
  GameEntry::Event()->Send(EventID::RefreshGetMTime);
}

}  // namespace Oxbeam
