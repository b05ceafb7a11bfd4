// The main screen's task bar (claim, go-to, stage reward) and level badge, and its launchers of
// the task, level, ship catalogue, shop and reward calendar panels.
#include <any>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "orders/TJUI.h"
#include "rewards/ShopUI.h"
#include "rewards/UIRewardPanel.h"
#include "screens/UImain.h"
#include "tasks/LvUI.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskRewardUI.h"
#include "tasks/UITask.h"

namespace Oxbeam {
namespace {

// Draws the task bar and level badge from the task manager and the level table, and handles the
// presses on them. RefreshTask is the centre: it picks one task of the current stage, copies it to
// _data and shows the matching button, and ClaimTask and GoToTask then act on that copy. A claim
// animates the experience bar and redraws the task bar with the next task. A running guide holds
// the buttons back, and WatchGuide redraws when the guide starts or ends.
void Show(keel::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Sounds(bool button, bool pop) {
  AudioManager* audio = GameEntry::Audio();
  if (button) audio->PlaySound("TX_Sn_button");
  if (pop) audio->PlaySound("TX_Sn_showPop");
}

}  // namespace

void UImain::FindTaskAndLevelWidgets() {
  TaskBar = Widget("Bottom/TaskBar");
  ProgressBg = Widget("Bottom/TaskBar/ProgressBg");
  Progress_Task = WidgetPart<keel::Image>("Bottom/TaskBar/ProgressBg/Progress_Task");
  Text_Task = WidgetPart<keel::Text>("Bottom/TaskBar/ProgressBg/Text_Task");
  Text_Des = WidgetPart<keel::Text>("Bottom/TaskBar/Text_Des");
  Button_Go = Widget("Bottom/TaskBar/Button_Go");
  Button_Claim = Widget("Bottom/TaskBar/Button_Claim");
  TaskJdFinish = Widget("Bottom/TaskBar/TaskJdFinish");
  Rewardbox = WidgetPart<keel::Animator>("Bottom/TaskBar/TaskJdFinish/Rewardbox");
  Button_Task = Widget("Bottom/Button_Task");
  tip_task = Widget("Bottom/Button_Task/tip_task");
  LvJd = WidgetPart<keel::Image>("Level/LvJdBg/LvJd");
  xunzhang = WidgetPart<keel::Image>("Level/LvBtn/xunzhang");
  // Widgets are numbered from 1, the array from 0: Star[0] is Star1.
  for (int i = 0; i < 3; ++i) Star[i] = Widget("Level/Star" + std::to_string(i + 1));
  P1 = WidgetPart<keel::Effect>("Level/P1");
  tip_tj = Widget("Right/Button_tj/tip_tj");
}

// lvinfo is dropped along with the widgets; RefrshLvinfo looks the row up again at the next
// opening.
void UImain::ClearTaskAndLevelWidgets() {
  TaskBar = ProgressBg = Button_Go = Button_Claim = TaskJdFinish = Button_Task = tip_task = nullptr;
  Progress_Task = LvJd = xunzhang = nullptr;
  Text_Task = Text_Des = nullptr;
  Rewardbox = nullptr;
  for (keel::GameObject*& star : Star) star = nullptr;
  P1 = nullptr;
  tip_tj = nullptr;
  lvinfo = nullptr;
}

void UImain::BindTaskAndLevel() {
  BindButton("Bottom/Button_Task", [this] { OpenTasks(); });
  BindButton("Bottom/TaskBar/Button_Claim", [this] { ClaimTask(); });
  BindButton("Bottom/TaskBar/Button_Go", [this] { GoToTask(); });
  BindButton("Bottom/TaskBar/TaskJdFinish/Button_GetReward", [this] { GetStageReward(); });
  BindButton("Level/LvBtn", [] {
    Sounds(false, true);
    GameEntry::UI()->OpenUI<LvUI>(UILevel::PopUI);
  });
  BindButton("Right/Button_tj", [this] {
    Sounds(false, true);
    // The stored flag is cleared as well as the dot, otherwise the next OnOpen would light it
    // again.
    GameEntry::Data()->SetistjBtnshowRedtip(false);
    GameEntry::UI()->OpenUI<TJUI>(UILevel::PopUI);
    Show(tip_tj, false);
  });
  BindButton("Right/IncomeGiftBTn", [] {
    Sounds(false, true);
    ShopUI::OpenAtTop();
  });
  BindButton("Right/Button_Reward", [] {
    Sounds(true, true);
    GameEntry::UI()->OpenUI<UIRewardPanel>(UILevel::PopUI);
  });
}

// Hides all the changing parts first and then shows what applies, so no path can leave a button
// from the previous state behind.
void UImain::RefreshTask() {
  Show(Button_Claim, false);
  Show(Button_Go, false);
  Show(ProgressBg, false);
  Show(TaskJdFinish, false);
  if (Text_Des) Text_Des->GetGameObject()->SetActive(false);
  TaskManager* tasks = GameEntry::Task();
  if (tasks->IsChainFinished()) {
    Show(TaskBar, false);
    Show(tip_task, false);
    Show(Button_Task, false);
    return;
  }
  TaskNum = 0;
  StateNum = tasks->CurrentStage();
  // The list is kept in a member because claimable and open point into it; they hold only until it
  // is assigned again.
  taskDatas = tasks->GetStateTaskDatasT(StateNum);
  const TaskData* claimable = nullptr;
  const TaskData* open = nullptr;
  int openCount = 0;
  for (const TaskData& task : taskDatas) {
    bool ready = task.IsReady2Complete();
    bool claimed = task.IsGetReward();
    // Counts a task until it is both ready and claimed. With one task claimed, one ready and one
    // in progress the count is 2, and the ready one is shown.
    if (!(ready && claimed)) ++openCount;
    // The first match wins, so the order of the list decides between several claimable tasks.
    if (ready && !claimed && !claimable) claimable = &task;
    if (!ready && !open) open = &task;
  }
  // Nothing left to do or claim, which is also the case for an empty list: the stage reward takes
  // the task's place.
  if (openCount == 0) {
    Show(TaskJdFinish, true);
    if (Rewardbox && Rewardbox->CurrentState() != "RewardIdle") Rewardbox->Play("RewardIdle");
  }
  const TaskData* shown = claimable ? claimable : open;
  if (shown) {
    // A copy, because the button is pressed later, when taskDatas may have been replaced.
    _data = *shown;
    if (Text_Des) {
      Text_Des->GetGameObject()->SetActive(true);
      Text_Des->SetText(UtilExtension::Localized(shown->Des));
    }
    Show(ProgressBg, true);
    int need = shown->NeedCount;
    // A claimable task shows its full count, so 12 done of 10 needed reads 10/10.
    int count = claimable ? need : shown->CurCount();
    if (Progress_Task)
      Progress_Task->SetFillAmount(need > 0 ? static_cast<float>(count) / need : 1);
    if (Text_Task) Text_Task->SetText(std::to_string(count) + "/" + std::to_string(need));
    // While the guide runs its mask takes every press: the task bar tells the task but
    // offers no button that cannot be pressed.
    if (!InGuide()) Show(claimable ? Button_Claim : Button_Go, true);
    if (claimable) TaskNum = 1;
  }
  Show(tip_task, TaskNum > 0 && !InGuide());
}

// The hook may be unset, and calling an empty std::function throws; unset counts as no guide.
bool UImain::InGuide() {
  const auto& running = ScreenRequests::Get().tutorialRunning;
  return running && running();
}

// Runs each frame but redraws only on a change, comparing with the state last drawn. The order
// button is included because its pulse also depends on the guide.
void UImain::WatchGuide() {
  bool inGuide = InGuide();
  if (inGuide == guideShown_) return;
  guideShown_ = inGuide;
  RefreshTask();
  RefreshOrderBtn();
}

void UImain::OpenTasks() {
  Sounds(true, true);
  if (GameEntry::Task()->IsChainFinished()) {
    GameEntry::Tips()->ShowTips("所有任务已完成！");
    return;
  }
  GameEntry::UI()->OpenUI<UITask>(UILevel::PopUI);
  // The bar stays hidden until CloseTAskUI arrives.
  Show(TaskBar, false);
}

void UImain::ClaimTask() {
  Sounds(true, false);
  // A refused claim leaves the bar and the experience untouched.
  if (!GameEntry::Task()->ClaimTask(_data)) return;
  // Must come before RefreshTask, which overwrites _data with the next task and with it the
  // LevelExp just gained.
  AnimateExp(_data.LevelExp);
  RefreshTask();
  GameEntry::Event()->Send(EventID::RefreshTask);
}

void UImain::GoToTask() {
  Sounds(true, false);
  GameEntry::Task()->GoToTask(_data);
}

void UImain::GetStageReward() {
  Sounds(true, true);
  TaskManager* tasks = GameEntry::Task();
  int stage = tasks->CurrentStage();
  // Tested again at the press, since the button may still be showing for a stage whose state has
  // changed.
  if (tasks->IsChainFinished() || !tasks->IsStageComplete(stage)) return;
  tasks->OnStageRewardOpened(stage, false);
  GameEntry::UI()->OpenUI<TaskRewardUI>(UILevel::PopUI);
  RefreshTask();
}

void UImain::RefrshLvinfo() {
  DataManager* data = GameEntry::Data();
  int level = data->UserLv();
  std::string id = "等级" + std::to_string(level);
  // Reset first, so a level without a row ends with null and not with the previous level's row.
  lvinfo = nullptr;
  for (const LvInfoData& row : data->GetAllLvInfoData())
    if (row.ID == id) lvinfo = &row;
  // Stars run in threes: level 7 has one, 8 has two, 9 has three, and 10 starts again at one.
  for (int i = 0; i < 3; ++i)
    Show(Star[i], i == 0 || (i == 1 && level % 3 != 1) || (i == 2 && level % 3 == 0));
  // Without a row the medal and the bar keep their last look; only the stars have changed.
  if (!lvinfo) return;
  UtilExtension::SetIcon(xunzhang, lvinfo->StageiconPop);
  if (LvJd)
    LvJd->SetFillAmount(lvinfo->EmpiricalValue > 0
                            ? static_cast<float>(data->EmpiricalValue()) / lvinfo->EmpiricalValue
                            : 1);
}

void UImain::AnimateExp(int gained) {
  // Fetches the current level's row first; the calculation below divides by its experience need.
  RefrshLvinfo();
  if (P1) P1->Play();
  if (!LvJd || !lvinfo || lvinfo->EmpiricalValue <= 0) return;
  float need = static_cast<float>(lvinfo->EmpiricalValue);
  float now = static_cast<float>(GameEntry::Data()->EmpiricalValue());
  keel::Image* bar = LvJd;
  // Ends a fill still running from an earlier gain. It is found by the bar, which is why the new
  // one sets the bar as its target.
  keel::Kill(bar);
  // With 100 needed, 60 now and 20 gained, the bar jumps back to 0.4 and fills to 0.6.
  bar->SetFillAmount((now - gained) / need);
  keel::To([bar] { return bar->FillAmount(); }, [bar](float f) { bar->SetFillAmount(f); },
           now / need, 0.5)
      ->SetTarget(bar)
      .SetOwner(bar->GetGameObject());
}

}  // namespace Oxbeam
