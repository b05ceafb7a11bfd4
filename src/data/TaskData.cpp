// Saved completion and progress of a task.
#include "data/TaskData.h"

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/UserData.h"
#include "data/DataManager.h"

namespace Oxbeam {

namespace {
// Part of the save key: with a changed text, rewards already taken would read as not taken.
constexpr const char* kRewardTaken = "是否已经领取了奖励";  // after the ID
}  // namespace

bool TaskData::IsCompleted() const {
  return GameDataManager::Instance()->GetBool({UserData::TaskID, ID}, false);
}
void TaskData::SetIsCompleted(bool value) {
  GameDataManager::Instance()->SetBool({UserData::TaskID, ID}, value);
}
bool TaskData::IsGetReward() const {
  return GameDataManager::Instance()->GetBool({ID, kRewardTaken}, false);
}
void TaskData::SetIsGetReward(bool value) {
  GameDataManager::Instance()->SetBool({ID, kRewardTaken}, value);
}

// Nothing is stored here: progress is read afresh from the target's saved level. A missing target
// or another Type gives 0, which meets only a NeedCount of 0 or less.
int TaskData::CurCount() const {
  DataManager* data = DataManager::Instance();
  switch (Type) {
    case 1:
    case 2:
      if (const BuildingTData* site = data->GetBuildingTData(TargetID)) return site->CurrentLv();
      return 0;
    case 3:
      // A stage 2 item at level 3 whose started stage 1 lists 5 prices gives 5 + 3 = 8.
      if (const ShipbuildItemData* item = data->GetShipbuildItemData(TargetID))
        return item->TotalLv();
      return 0;
    default:
      return 0;
  }
}

void TaskData::OnTaskComplete() {
  // Saved before the event goes out, so a handler that asks IsCompleted gets true. Progress isn't
  // checked here, and the reward flag stays as it was.
  SetIsCompleted(true);
  EventManager::Instance()->Send(EventID::RefreshTaskUI);
}

}  // namespace Oxbeam
