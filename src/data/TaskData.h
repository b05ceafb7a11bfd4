// A task of the task chain: its target, rewards and saved completion.
#pragma once

#include <string>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct TaskData : BaseData {
  int StateID = 0;  // the task stage the task belongs to
  std::string Des;
  // 1 build the site TargetID; 2 upgrade the site TargetID; 3 raise the upgrade item TargetID.
  int Type = 0;
  std::string TargetID;
  int NeedCount = 0;   // site level, or the item's total level
  int RewardType = 0;  // 1 money, otherwise diamonds
  double Reward = 0;
  std::string BuildingID;  // where the task's "go" button leads
  int StepRewardType = 0;
  int StepReward = 0;
  int LevelExp = 0;  // experience granted when the reward is taken

  // Key "TaskID" + ID.
  bool IsCompleted() const;
  void SetIsCompleted(bool value);
  bool IsGetReward() const;
  void SetIsGetReward(bool value);

  // Progress towards NeedCount: the site's level, or the item's total level.
  int CurCount() const;
  bool IsReady2Complete() const { return CurCount() >= NeedCount; }
  // Marks the task done and tells the task panel.
  void OnTaskComplete();
};
KEEL_JSON_FIELDS(TaskData, ID, StateID, Des, Type, TargetID, NeedCount, RewardType, Reward,
                 BuildingID, StepRewardType, StepReward, LevelExp)

}  // namespace Oxbeam
