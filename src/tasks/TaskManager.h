// The task chain: its 36 stages of tasks, the saved stage, claiming a task and paying a stage's
// chest. The task panel and the main screen's task bar both work through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "data/TaskData.h"

namespace Oxbeam {

class TaskManager : public MonoSingleton<TaskManager, ComponentEx> {
 public:
  static constexpr int MaxState = 36;
  // The saved flag that lets the main screen's side offers appear (set when the first stage
  // reward is taken).
  static constexpr const char* kSideOffersFlag = "可以显示看广告获取钞票和钻石按钮了";

  // Takes the task rows and the developer panel's own stage counter.
  void OnSingletonInit() override;

  // The tasks of the stage in table order: the manager's reused list, refilled at every call.
  const std::vector<TaskData>& GetStateTaskDatasT(int stage);
  // The first task of the developer panel's stage that is not marked completed.
  std::optional<TaskData> GetFirstTaskData();

  // Saved chain state.
  int TaskStage() const;  // "任务阶段" as saved
  void SetTaskStage(int stage);
  bool AllTaskCompleted() const;
  void SetAllTaskCompleted(bool value);
  bool CanShowAdButtons() const;
  void SetCanShowAdButtons(bool value);
  bool CanShowRatePrompt() const;
  void SetCanShowRatePrompt(bool value);
  int TaskStateID() const;
  void SetTaskStateID(int stage);

  // The stage being played: the saved one, read as 1 when the save holds less (with a warning).
  int CurrentStage() const;
  // The chain is over: its flag is set or the saved stage lies past the last one.
  bool IsChainFinished() const;
  // The stage's chest can be paid: a stage of 1 to 36 that has tasks, every one of them claimed.
  bool IsStageComplete(int stage);
  // Diamonds of the stage's chest (read from its first task); 0 for a stage without tasks.
  double StageReward(int stage);

  // Pays a ready, unclaimed task of the current stage: money within the limit or diamonds with
  // their flight, RefreshMoney, a counted claim towards the interstitial while its hold-off is
  // over, then the experience (which may level the player up). The task is marked claimed before
  // anything is paid, so a second tap in the same frame pays nothing. False (logged) when the
  // task was not claimable.
  bool ClaimTask(TaskData task);

  // The stage's chest was opened: finishing stage 1 lets the advertisement offers show, and from
  // the task panel also the rating prompt.
  void OnStageRewardOpened(int stage, bool fromTaskPanel);
  // Moves the chain on past the stage whose chest was just paid; after stage 36 the chain is
  // finished. False (logged) when the chain is not at that stage, so a chest pays once.
  bool CompleteStage(int stage);

  // The task's go-to: the jump target, then the camera to the task's site and, on arrival, the
  // site's construction, upgrade or vault panel. Tasks of other kinds go nowhere.
  void GoToTask(const TaskData& task);

  std::vector<TaskData> allTaskDatas;
  std::vector<TaskData> curTaskDatas;
  std::optional<int> curTaskDatasStage_;  // the stage curTaskDatas holds
  int curStateID = 1;

 private:
  // The panel a go-to opens once the camera has arrived; kind is the task's Type.
  void OpenTaskPlace(int kind, const std::string& site);
};

}  // namespace Oxbeam
