// The main screen, the common-level panel under every pop-up: the task bar with its claim, go-to
// and stage reward, the level badge, the launchers of the task, level, ship catalogue, shop,
// reward calendar, research and reward offer panels (wallet buttons, the double-income button,
// the side offers that slide in from the right), and its watch over the running research,
// double income and halved times, which it ends when their time is up.
#pragma once

#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "data/LvInfoData.h"
#include "data/TaskData.h"

namespace keel {
class Animator;
class Effect;
class GameObject;
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

struct ResearchItemData;

class UImain : public UIBase {
 public:
  static constexpr const char* Name = "UImain";
  // Side offers: off-screen start, their heights, the on-screen x and the slide-back x, in the
  // side-offer group's units.
  static constexpr float kOffScreenX = 600, kMoneyY = -99, kHalveY = -296, kInX = 85, kBackX = 89;
  static constexpr float kSideWaitSeconds = 300;
  // The unit after the income per minute (a text key).
  static constexpr const char* kPerMinute = "/min";
  // The measured income is shown again this often while nothing else refreshes it.
  static constexpr double kIncomeRefreshSeconds = 1;
  // The money bar's fill while the vault is full and income is lost.
  static constexpr keel::Color kVaultFullColor{0.96f, 0.55f, 0.16f, 1};

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void Update() override;
  void ClearUIComponents() override;

  // The double-income badge and the halved-time bar; each also ends its reward once no time is
  // left, also when it ran out while the game was closed.
  void Refresh2MoneyBtn();
  void RefreshTimeHalf();
  // The task bar: the first claimable task of the stage, else the first open one, else the
  // stage-complete marker with the stage reward.
  void RefreshTask();
  // The level badge: medal, stars and experience bar of the player's level.
  void RefrshLvinfo();
  // The figures: money with its fill towards the money limit, diamonds, income per minute (as
  // halved times make it), and the free construction and research slots.
  void RefreshData();
  // The order button: it pulses while no order runs, shows the running order's progress, and
  // its red dot once the order's ships are all out.
  void RefreshOrderBtn();

  // The research being watched: it ends here when its time is up, also when that happened
  // while the game was closed.
  ResearchItemData* data = nullptr;
  bool Studying = false;

  bool isBegin2money = false;
  bool isBeginTimeHalf = false;
  bool isopenHalfUI = false;
  bool isAdplace = false;
  float GetMTime = 0, GetDTime = 0, GetTTime = 0;
  bool iswaitMtime = false, iswaitDtime = false, iswaitTtime = false;
  int StateNum = 1;
  std::vector<TaskData> taskDatas;
  TaskData _data;
  int TaskNum = 0;
  const LvInfoData* lvinfo = nullptr;

 private:
  void Connect(const char* path, std::function<void()> action);
  void WatchResearch();
  void WatchDoubleIncome();
  void WatchTimeHalf();
  void PlaceSideOffers(float deltaTime);
  // Places a side button off-screen at height y and slides it in.
  void SlideIn(keel::GameObject* button, float y);
  // Slides a side button out to the right; hide: then hides it.
  void SlideOut(keel::GameObject* button, bool hide);
  void SlideBack(keel::GameObject* button);
  void OnCloseHalfUI();
  void BindTaskAndLevel();
  void OpenTasks();
  void ClaimTask();
  void GoToTask();
  void GetStageReward();
  // Plays the badge's burst and fills the experience bar from before the gain to now.
  void AnimateExp(int gained);
  void FindFigureWidgets();
  // While a guide runs its mask takes every press; the screen then offers nothing to press.
  static bool InGuide();
  void WatchGuide();
  void ShowVaultFull(bool full);
  void ShowIncome();
  void WatchIncome();
  void FindTaskAndLevelWidgets();
  void ClearTaskAndLevelWidgets();
  void BindOrderButton();
  void StopOrderPulse();

  std::shared_ptr<UImainData> data_;
  keel::GameObject* doubleBadge_ = nullptr;  // Bg
  keel::Text* doubleTime_ = nullptr;         // Text_time
  keel::GameObject* timeHalfBar_ = nullptr;  // TimeHalfjdBg
  keel::Image* timeHalfFill_ = nullptr;      // TimehalfJd
  keel::Text* timeHalfTime_ = nullptr;       // the halved time left, beside its bar
  keel::GameObject* getMoney_ = nullptr;
  keel::GameObject* getDiamond_ = nullptr;
  keel::GameObject* timeHalve_ = nullptr;
  keel::GameObject* TaskBar = nullptr;
  keel::GameObject* ProgressBg = nullptr;
  keel::Image* Progress_Task = nullptr;
  keel::Text* Text_Task = nullptr;
  keel::Text* Text_Des = nullptr;
  keel::GameObject* Button_Go = nullptr;
  keel::GameObject* Button_Claim = nullptr;
  keel::GameObject* TaskJdFinish = nullptr;
  keel::Animator* Rewardbox = nullptr;
  keel::GameObject* Button_Task = nullptr;
  keel::GameObject* tip_task = nullptr;
  keel::Image* LvJd = nullptr;
  keel::Image* xunzhang = nullptr;
  keel::GameObject* Star[3] = {nullptr, nullptr, nullptr};
  keel::Effect* P1 = nullptr;
  keel::GameObject* tip_tj = nullptr;
  keel::Text* Num_money = nullptr;
  keel::Image* Progress_money = nullptr;
  keel::Text* Text_Diamond = nullptr;
  keel::Text* Text_earn = nullptr;
  keel::Text* Text_build = nullptr;
  keel::Text* Text_study = nullptr;
  keel::GameObject* vaultFull_ = nullptr;  // the tag that leads to the vault while it is full
  keel::Color moneyFillColor_;
  double incomeShownAt_ = 0;
  bool guideShown_ = false;  // the screen was last drawn for a running guide
  keel::GameObject* Button_order = nullptr;
  keel::GameObject* tip_order = nullptr;
  keel::GameObject* OrderJd = nullptr;
  keel::GameObject* claimHint_ = nullptr;  // "claim to go on" under a finished order's button
  keel::Image* Orderjd_green = nullptr;
  keel::TweenPtr scaleTween;
  keel::Vec3 originalScale{1, 1, 1};
};

}  // namespace Oxbeam
