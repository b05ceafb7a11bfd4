// Task panel: the slide, the rows in their three passes, the chest and its preview.
#include "tasks/UITask.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/TaskItemUI.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskRewardUI.h"

namespace Oxbeam {
namespace {}  // namespace

// Shows one stage from a copy of its tasks and a running count of claimed ones. LoadStage fills
// both and has to run before RefreshUI, which returns the old rows to the pool and takes new ones
// in display order. A successful claim comes back through RefreshJd, which raises the count and
// rebuilds. Once the stage is complete, pressing the chest opens TaskRewardUI and closes this
// panel.
void UITask::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UITaskData>(uiData);
  Bg = Widget("Bg");
  Content = Widget("Bg/ScrollView/Content");
  btnBox = Widget("Bg/btnBox");
  Chest = WidgetPart<keel::Animator>("Bg/btnBox/Chest");
  Tips = Widget("Bg/btnBox/Tips");
  txtTipsDiamond = WidgetPart<keel::Text>("Bg/btnBox/Tips/txtDiamond");
  txtProgress = WidgetPart<keel::Text>("Bg/txtProgress");
  Progress = WidgetPart<keel::Image>("Bg/ProgressBg/Progress");
  txtStage = WidgetPart<keel::Text>("Bg/Header/txtStage");
}

void UITask::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  // Cleared first so that the early exit for a finished chain does not send CloseHalfUI without an
  // openHalfUI before it.
  halfOpen_ = false;
  TaskManager* tasks = GameEntry::Task();
  if (tasks->IsChainFinished()) {
    GameEntry::Tips()->ShowTips("所有任务已完成！");
    CloseNow();
    return;
  }
  GameEntry::Event()->Send(EventID::openHalfUI);
  halfOpen_ = true;
  if (Bg) GameEntry::Util()->DoMoveUp(Bg);
  if (Tips) Tips->GetTransform().SetLocalScale({0, 0, 0});
  LoadStage();
  RefreshUI();
  BindButton("Bg/CloseBtn", [this] { OnCloseClick(); });
  BindButton("Bg/btnBox", [this] { ShowRewardTips(); });
}

void UITask::LoadStage() {
  StateNum = GameEntry::Task()->CurrentStage();
  // A real copy: the manager's list is refilled by later queries, such as the IsStageComplete call
  // in ShowRewardTips.
  taskDatas = GameEntry::Task()->GetStateTaskDatasT(StateNum);
  completeCount = 0;
  for (const TaskData& task : taskDatas)
    if (task.IsGetReward()) ++completeCount;
  if (txtStage)
    txtStage->SetText(std::to_string(StateNum) + "/" + std::to_string(TaskManager::MaxState));
}

void UITask::RefreshUI() {
  ReturnRows();
  auto add = [this](const TaskData& task) {
    if (TaskItemUI* row = TakeRow()) {
      row->Init(task, [this] { RefreshJd(); });
      items.push_back(row);
    }
  };
  // The three conditions exclude each other, so a task gets one row, in table order within its
  // pass. With A claimed, B open and C ready, the rows are C, B, A. A claimed task that is no
  // longer ready is listed with the open ones.
  for (const TaskData& task : taskDatas)
    if (task.IsReady2Complete() && !task.IsGetReward()) add(task);
  for (const TaskData& task : taskDatas)
    if (!task.IsReady2Complete()) add(task);
  for (const TaskData& task : taskDatas)
    if (task.IsGetReward() && task.IsReady2Complete()) add(task);
  RefreshChest();
}

void UITask::RefreshChest() {
  int count = static_cast<int>(taskDatas.size());
  // The count test keeps an empty stage, where 0 >= 0 holds, from showing a full chest.
  bool complete = count > 0 && completeCount >= count;
  if (btnBox) {
    if (auto* image = btnBox->GetComponent<keel::Image>()) image->color.a = complete ? 0 : 1;
    if (keel::GameObject* ready = btnBox->Find("Ready")) ready->SetActive(!complete);
    if (keel::GameObject* done = btnBox->Find("Complete")) done->SetActive(complete);
  }
  // A refresh must not cut off the opening animation once it plays, and the idle states are
  // started only on a change so that they do not restart at every claim.
  if (Chest && Chest->CurrentState() != "RewardTask") {
    const char* state = complete ? "RewardIdle" : "kong";
    if (Chest->CurrentState() != state) Chest->Play(state);
  }
  if (txtProgress)
    txtProgress->SetText(std::to_string(completeCount) + "/" + std::to_string(count));
  // The cast avoids integer division: 3 of 4 fills 0.75 instead of 0.
  if (Progress) Progress->SetFillAmount(count > 0 ? static_cast<float>(completeCount) / count : 0);
}

void UITask::RefreshJd() {
  // Adds one instead of recounting, so it must run once per paid claim; the row calls it only
  // after ClaimTask returned true.
  ++completeCount;
  RefreshUI();
}

void UITask::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  // TaskRewardUI sends RefreshTask when it pays, possibly while this panel is sliding out;
  // rebuilding then would take rows for a panel that is leaving.
  if (eventID == EventID::RefreshTask && !IsClosing()) RefreshUI();
}

void UITask::ShowRewardTips() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  if (IsClosing()) return;  // the chest is on its way out with the panel
  TaskManager* tasks = GameEntry::Task();
  if (completeCount >= static_cast<int>(taskDatas.size()) && tasks->IsStageComplete(StateNum)) {
    if (Chest) Chest->Play("RewardTask");
    // Before the reward panel opens, because for stage 1 this sets the rating flag which that
    // panel reads when it closes.
    tasks->OnStageRewardOpened(StateNum, true);
    GameEntry::UI()->OpenUI<TaskRewardUI>(UILevel::PopUI);
    GameEntry::Event()->Send(EventID::CloseTAskUI);
    Close();
    return;
  }
  if (!Tips) return;
  if (txtTipsDiamond) txtTipsDiamond->SetText(Util::Num2String(tasks->StageReward(StateNum)));
  keel::Transform& t = Tips->GetTransform();
  // A tap during a running preview starts it over. Kill finds the old sequence by the target set
  // below; left alive, it would go on changing the scale.
  keel::Kill(&t);
  t.SetLocalScale({0, 0, 0});
  auto grow = keel::DoScale(t, 1.0f, 0.25);
  grow->SetEase(keel::Ease::OutBack).SetUpdate(true);
  auto shrink = keel::DoScale(t, 0.0f, 0.25);
  shrink->SetEase(keel::Ease::InBack).SetUpdate(true).SetDelay(2);
  auto seq = keel::MakeSequence();
  // Grows for 0.25 s, stays for 2 s and shrinks for 0.25 s, about 2.5 s in all.
  seq->Append(grow).Append(shrink);
  seq->SetUpdate(true).SetTarget(&t).SetOwner(Tips);
}

void UITask::OnCloseClick() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  GameEntry::Event()->Send(EventID::CloseTAskUI);
  Close();
}

void UITask::Close() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoMoveUpBack(Bg) : nullptr; });
}

void UITask::CloseNow() {
  CloseAnimated(nullptr);
}

void UITask::OnClose() {
  UIBase::OnClose();
  if (halfOpen_) GameEntry::Event()->Send(EventID::CloseHalfUI);
  halfOpen_ = false;
  ReturnRows();
}

TaskItemUI* UITask::TakeRow() {
  if (!Content) return nullptr;
  return GameEntry::Pool()->CreateObj<TaskItemUI>(TaskItemUI::PoolName, Content);
}

void UITask::ReturnRows() {
  for (TaskItemUI* row : items) row->RecycleSelf();
  items.clear();
}

void UITask::ClearUIComponents() {
  // Only forgets the pointers; giving rows back to the pool is done by ReturnRows in OnClose.
  items.clear();
  Bg = Content = btnBox = Tips = nullptr;
  Chest = nullptr;
  txtTipsDiamond = txtProgress = txtStage = nullptr;
  Progress = nullptr;
}

}  // namespace Oxbeam
