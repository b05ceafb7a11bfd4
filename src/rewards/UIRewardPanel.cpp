// Reward panel: tabs, claims with their guards, and the per-frame state of both calendars.
#include "rewards/UIRewardPanel.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Bound.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/DailyRewardItem.h"
#include "rewards/OnlineRewardItem.h"
#include "rewards/RewardManager.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {
namespace {

// Runs the reward panel's two tabs by polling RewardManager: Update copies its state into the
// widgets each time, so the claim methods change no widget themselves. OnInit finds the widgets,
// and OnOpen resets the guards, picks the tab and hands the panel to its reward items. The claims
// pass the current item's data to RewardManager, guarded by adPending_ for the advertisement and
// cd for online claims. ShowTab keeps _isOnline, through which ShownTab picks the panel that the
// opening and closing animations use.
template <typename T>
T* Part(keel::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Touches the object only when its state differs, since Update calls this for the same objects
// again and again; a missing widget is skipped.
void Show(keel::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// The two tab buttons: the shown tab's at full colour, the other dimmed.
void MarkTab(keel::GameObject* button, bool selected) {
  if (auto* image = Part<keel::Image>(button))
    image->color = selected ? keel::Color{1, 1, 1, 1} : keel::Color{0.62f, 0.62f, 0.62f, 1};
}

}  // namespace

void UIRewardPanel::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UIRewardPanelData>(uiData);
  Mask = WidgetPart<keel::Image>("Mask");
  DailyPanel = Widget("DailyPanel");
  OnlinePanel = Widget("OnlinePanel");
  Ready = Widget("DailyPanel/Ready");
  HasGet = Widget("DailyPanel/HasGet");
  DailyTips = Widget("DailyPanel/DailyTips");
  txtCd = WidgetPart<keel::Text>("DailyPanel/HasGet/txtCd");
  OnlineTips = Widget("OnlinePanel/OnlineTips");
  btnOnlineClaim = Widget("OnlinePanel/btnOnlineClaim");
  btnWait = Widget("OnlinePanel/btnWait");
  txtOnlineCd = WidgetPart<keel::Text>("OnlinePanel/btnWait/txtOnlineCd");
  txtOnlineTimes = WidgetPart<keel::Text>("OnlinePanel/txtOnlineTimes");
  Progress = WidgetPart<keel::Image>("OnlinePanel/ProgressBg/Progress");
  btnGetAll = Widget("OnlinePanel/btnGetAll");
}

void UIRewardPanel::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  // Both guards can be left set by the last showing: OnClose kills the timer that would put cd
  // back to 0, and an advertisement's answer is dropped once the panel has closed. Without the
  // reset, the reopened panel would refuse those claims.
  cd = 0;
  adPending_ = false;
  // Opens on the daily tab while today's reward is waiting, otherwise on the online tab. This must
  // come before the animation, which asks ShownTab for its panel.
  ShowTab(GameEntry::Reward()->HasGetDailyReward);
  if (ShownTab()) GameEntry::Util()->DoScaleWithMask(Mask, ShownTab(), 0.8f);
  // Emptied first, so that items from an earlier opening are not kept beside the ones gathered
  // now.
  DailyItems.clear();
  OnlineItems.clear();
  GetGameObject()->GetComponentsInChildren(DailyItems, true);
  GetGameObject()->GetComponentsInChildren(OnlineItems, true);
  for (DailyRewardItem* item : DailyItems) item->Init(this);
  for (OnlineRewardItem* item : OnlineItems) item->Init(this);
  BindButton("DailyPanel/Ready/btnClaim", [this] { ClaimDaily(); });
  BindButton("DailyPanel/Ready/btnAds", [this] { ClaimDailyDoubled(); });
  BindButton("Tabs/btnOnline", [this] { ShowOnline(); });
  BindButton("Tabs/btnDaily", [this] { ShowDaily(); });
  BindButton("OnlinePanel/btnOnlineClaim", [this] { ClaimOnline(); });
  BindButton("DailyPanel/btnClose", [this] { OnCloseClick(); });
  BindButton("OnlinePanel/btnClose", [this] { OnCloseClick(); });
  // Brings countdowns and buttons up to date at once instead of leaving the last state until the
  // next update.
  Update();
}

void UIRewardPanel::ShowTab(bool online) {
  _isOnline = online;
  Show(DailyPanel, !online);
  Show(OnlinePanel, online);
  MarkTab(Widget("Tabs/btnDaily"), !online);
  MarkTab(Widget("Tabs/btnOnline"), online);
}

void UIRewardPanel::ShowDaily() {
  ShowTab(false);
}

void UIRewardPanel::ShowOnline() {
  ShowTab(true);
}

void UIRewardPanel::ClaimDaily() {
  if (!CurDailyItem) {
    keel::Log::Warning("没有今天的每日奖励");
    return;
  }
  GameEntry::Reward()->GetDailyReward(CurDailyItem->RewardData, false);
}

void UIRewardPanel::ClaimDailyDoubled() {
  // A second press is ignored while an advertisement is pending, and so is any press after today's
  // reward is taken.
  if (adPending_ || GameEntry::Reward()->HasGetDailyReward) return;
  // Set before the call, because the result may arrive inside it, as TestSDK does; set afterwards,
  // the flag would stay true and block later presses.
  adPending_ = true;
  // The panel closed while the advertisement ran: nothing is granted.
  GameEntry::SDK()->ShowRewardAds(AdsType::JL_DailyReward, keel::Bound(this, [this](bool watched) {
                                    // Cleared whether or not the view was completed, so a
                                    // broken-off advertisement can be tried again.
                                    adPending_ = false;
                                    // The item is tested only now, since it may have changed or
                                    // gone while the advertisement ran.
                                    if (watched && CurDailyItem)
                                      GameEntry::Reward()->GetDailyReward(CurDailyItem->RewardData,
                                                                          true);
                                  }));
}

void UIRewardPanel::ClaimOnline() {
  // Taps are ignored from a granted claim until the 1.1 delay has put cd back to 0.
  if (cd != 0) return;
  if (!CurOnlineItem) {
    keel::Log::Warning("没有可领取的在线奖励");
    return;
  }
  // A refused claim returns before the guard is set, so the player can press again at once.
  if (!GameEntry::Reward()->GetOnlineReward(CurOnlineItem->RewardData)) return;
  cd = 1;
  cdTimer_ = keel::DoDelay(1.1, [this] { cd = 0; });
  cdTimer_->SetUpdate(true).SetOwner(this);
}

void UIRewardPanel::OnCloseClick() {
  if (!m_HandleAble) return;
  // The tab is looked up when the animation is asked for; without its widget there is no tween to
  // play.
  CloseAnimated([this] {
    return ShownTab() ? GameEntry::Util()->DoHideWithMask(Mask, ShownTab()) : nullptr;
  });
}

void UIRewardPanel::Update() {
  RewardManager* reward = GameEntry::Reward();
  if (!reward) return;
  bool taken = reward->HasGetDailyReward;
  Show(Ready, !taken);
  Show(DailyTips, !taken);
  Show(HasGet, taken);
  // A countdown that has run below zero is shown as zero: -3 becomes 0.
  if (taken && txtCd)
    txtCd->SetText(
        Util::Second2TimesFull(static_cast<int>(reward->LimitTimes > 0 ? reward->LimitTimes : 0)));
  if (txtOnlineTimes) txtOnlineTimes->SetText(Util::Second2TimesFull(reward->OnlineSecond));
  // The cast keeps the fraction, so 300 of 1200 seconds fills 0.25 of the bar; a maximum of 0
  // leaves it empty.
  int max = reward->MaxOnlineSecond();
  if (Progress)
    Progress->SetFillAmount(max > 0 ? static_cast<float>(reward->OnlineSecond) / max : 0.0f);
  // One flag drives both buttons, so either claim or wait shows, and the countdown is written only
  // while waiting.
  bool ready = reward->CanGetOnlineReward;
  Show(OnlineTips, ready);
  Show(btnOnlineClaim, ready);
  Show(btnWait, !ready);
  if (!ready && txtOnlineCd) txtOnlineCd->SetText(Util::Second2Times(reward->NextOnlineRewardCd));
  Show(btnGetAll, reward->IsGetAllOnlineReward);
}

void UIRewardPanel::OnClose() {
  UIBase::OnClose();
  // The timer's action writes to this panel, so it is stopped here; the pointer is empty when no
  // online claim was granted.
  if (cdTimer_) cdTimer_->Kill();
  cdTimer_.reset();
}

void UIRewardPanel::ClearUIComponents() {
  // The lists hold plain pointers: clearing them forgets the items without deleting them.
  DailyItems.clear();
  OnlineItems.clear();
  CurDailyItem = nullptr;
  CurOnlineItem = nullptr;
  Mask = nullptr;
  DailyPanel = OnlinePanel = Ready = HasGet = DailyTips = nullptr;
  OnlineTips = btnOnlineClaim = btnWait = btnGetAll = nullptr;
  txtCd = txtOnlineCd = txtOnlineTimes = nullptr;
  Progress = nullptr;
}

}  // namespace Oxbeam
