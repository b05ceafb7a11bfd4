// Leaving without a view tells the main screen when to offer halving again.
#include "rewards/TimeHalvedUI.h"

#include <any>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {

// Trades a watched advertisement for the halving: the claim button requests one, and its callback
// starts the reward and closes the panel, after which OnClose checks the time left to decide
// whether a new offer must be scheduled.
void TimeHalvedUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnInit(uiData);
  data_ = BindData<TimeHalvedUIData>(uiData);
  OnClick(
      "Bg/Button_Claim", [this] { GetReward(); }, true);
  ShowAdMark("Bg/Button_Claim");
}

void TimeHalvedUI::GetReward() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  RequestAd(AdsType::JL_TimeHalf, [this] {
    TimedRewards::HoldOffInterstitial();
    // The halving starts before the panel closes, so OnClose finds time left and does not send the
    // 300 s offer delay after the 600 s just announced.
    TimedRewards::StartTimeHalf();
    ClosePanel();
  });
}

void TimeHalvedUI::OnClose() {
  RewardPanelBase::OnClose();
  if (GameEntry::Data()->timeHalf_cd() == 0)
    GameEntry::Event()->Send(EventID::RefreshTHalfTime, {std::any(kOfferAgainSeconds)});
}

}  // namespace Oxbeam
