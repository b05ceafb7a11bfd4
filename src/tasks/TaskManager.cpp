// Stage queries, the saved chain keys, task claims and the stage chest's bookkeeping.
#include "tasks/TaskManager.h"

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "factory/BuildingManage.h"
#include "factory/UIBuildingMange.h"
#include "rewards/MoneyReward.h"
#include "rewards/RewardFlight.h"
#include "rewards/TimeItemManger.h"

namespace Oxbeam {
namespace {

// Keeps the task chain on two saved values, the stage number and the finished flag, next to the
// claimed mark of each task. ClaimTask marks and pays single tasks; once a stage has all of them
// claimed, CompleteStage moves the number on. The stage queries share one cached list, so asking
// for another stage replaces its contents. GoToTask leaves the jump target in UIBuildingMange,
// sends the camera off and opens the site's panel from the arrival callback.
constexpr const char* kRatePrompt = "可以显示好评弹窗了";

GameDataManager& Store() {
  return *GameDataManager::Instance();
}

}  // namespace

void TaskManager::OnSingletonInit() {
  allTaskDatas = DataManager::Instance()->GetAllTaskData();
  curStateID = TaskStateID();
  // The rows were just loaded again, so the cached list is dropped; otherwise the next query for
  // the same stage would return the old copies.
  curTaskDatasStage_.reset();
}

// The reference points at the shared list, which a call for another stage refills. Copy the rows
// if they must outlive such a call.
const std::vector<TaskData>& TaskManager::GetStateTaskDatasT(int stage) {
  // The rows of a stage never change (their saved state is read through them), so the list is
  // made again only for another stage: the task bar asks on every payment.
  if (curTaskDatasStage_ == stage) return curTaskDatas;
  curTaskDatas.clear();
  for (const TaskData& task : allTaskDatas)
    if (task.StateID == stage) curTaskDatas.push_back(task);
  curTaskDatasStage_ = stage;
  return curTaskDatas;
}

// Walks the stage in curStateID, which has its own saved key and is read at start, not the stage
// CurrentStage reports. The task is returned as a copy, so a later refill of the list does not
// touch it.
std::optional<TaskData> TaskManager::GetFirstTaskData() {
  for (const TaskData& task : GetStateTaskDatasT(curStateID))
    if (!task.IsCompleted()) return task;
  return std::nullopt;
}

int TaskManager::TaskStage() const {
  return Store().GetInt(UserData::TaskStage, 1);
}
void TaskManager::SetTaskStage(int stage) {
  Store().SetInt(UserData::TaskStage, stage);
}
bool TaskManager::AllTaskCompleted() const {
  return Store().GetBool(UserData::AllTasksDone, false);
}
void TaskManager::SetAllTaskCompleted(bool value) {
  Store().SetBool(UserData::AllTasksDone, value);
}
bool TaskManager::CanShowAdButtons() const {
  return Store().GetBool(kSideOffersFlag, false);
}
void TaskManager::SetCanShowAdButtons(bool value) {
  Store().SetBool(kSideOffersFlag, value);
}
bool TaskManager::CanShowRatePrompt() const {
  return Store().GetBool(kRatePrompt, false);
}
void TaskManager::SetCanShowRatePrompt(bool value) {
  Store().SetBool(kRatePrompt, value);
}
int TaskManager::TaskStateID() const {
  return Store().GetInt(UserData::TaskStateID, 1);
}
void TaskManager::SetTaskStateID(int stage) {
  Store().SetInt(UserData::TaskStateID, stage);
}

// Only the low end is corrected, and the save itself is left alone: a saved 0 reads as 1, while 37
// stays 37 so that IsChainFinished can recognise the end.
int TaskManager::CurrentStage() const {
  int stage = TaskStage();
  if (stage >= 1) return stage;
  keel::Log::Warning("任务阶段<color=red>" + std::to_string(stage) + "</color>无效,按第1阶段处理");
  return 1;
}

bool TaskManager::IsChainFinished() const {
  return AllTaskCompleted() || TaskStage() > MaxState;
}

bool TaskManager::IsStageComplete(int stage) {
  if (stage < 1 || stage > MaxState) return false;
  const std::vector<TaskData>& tasks = GetStateTaskDatasT(stage);
  // Without this check the loop below would find no unclaimed task in an empty stage and report
  // its chest as payable.
  if (tasks.empty()) return false;
  for (const TaskData& task : tasks)
    if (!task.IsGetReward()) return false;
  return true;
}

double TaskManager::StageReward(int stage) {
  const std::vector<TaskData>& tasks = GetStateTaskDatasT(stage);
  return tasks.empty() ? 0 : tasks.front().StepReward;
}

// The task is taken by value: the events sent below may reset the row that passed it in, and the
// experience is still read from it after them.
bool TaskManager::ClaimTask(TaskData task) {
  if (task.IsGetReward() || !task.IsReady2Complete() || task.StateID != CurrentStage() ||
      IsChainFinished()) {
    keel::Log::Warning("任务<color=red>" + task.ID + "</color>不能领取奖励");
    return false;
  }
  task.SetIsGetReward(true);
  DataManager* data = GameEntry::Data();
  if (task.RewardType == 1) {
    MoneyReward::Pay(task.Reward);
    RewardFlight::Money();
  } else {
    data->AddDiamond(task.Reward);
    RewardFlight::Diamonds();
  }
  EventManager* bus = GameEntry::Event();
  bus->Send(EventID::RefreshMoney);
  if (data->cpAD_cd() == 0) {
    data->SetFinishTaskNum(data->FinishTaskNum() + 1);
    bus->Send(EventID::PlayCpAD, {std::string(TimeItemManger::kTaskCondition)});
  }
  // Experience comes last, so whatever a level-up sets off finds the reward already in the wallet.
  data->AddEmpirical(task.LevelExp);
  return true;
}

void TaskManager::OnStageRewardOpened(int stage, bool fromTaskPanel) {
  if (stage != 1) return;
  SetCanShowAdButtons(true);
  // TaskRewardUI::OnClose reads and clears this flag, so it has to be set before that panel closes
  // for the prompt to follow.
  if (fromTaskPanel) SetCanShowRatePrompt(true);
}

bool TaskManager::CompleteStage(int stage) {
  // Everything is checked before anything is written. After a success CurrentStage is already one
  // higher, so a second call with the same stage is refused here.
  if (IsChainFinished() || CurrentStage() != stage || !IsStageComplete(stage)) {
    keel::Log::Warning("任务阶段<color=red>" + std::to_string(stage) +
                       "</color>的奖励已经领取过了");
    return false;
  }
  SetTaskStage(stage + 1);
  // Completing stage 35 saves 36 and leaves the flag alone; completing 36 saves 37, which is past
  // MaxState, and sets it.
  if (stage + 1 > MaxState) SetAllTaskCompleted(true);
  return true;
}

void TaskManager::GoToTask(const TaskData& task) {
  if (task.Type < 1 || task.Type > 3) return;
  const std::string site = task.BuildingID;
  UIBuildingMange* jump = UIBuildingMange::Instance();
  jump->BuildingName = site;
  // Only an item offered at the site's current level is pointed at; an earlier jump's item is
  // not left behind.
  jump->builditem.clear();
  if (task.Type == 3) {
    const ShipbuildItemData* item = GameEntry::Data()->GetShipbuildItemData(task.TargetID);
    const BuildingTData* record = GameEntry::Data()->GetBuildingData(site);
    // An item of Stage 3 is pointed at only while the site is at level 3; at level 2 or 4 the site
    // alone is the target.
    if (item && record && record->CurrentLv() == item->Stage) jump->builditem = task.TargetID;
  }
  jump->ismoveTo = true;
  keel::GameObject* place = keel::Engine::Current().GetScene().Find(site);
  keel::GameObject* cameraPos = place ? place->Find("CameraPos") : nullptr;
  if (!cameraPos) {
    keel::Log::Error("任务" + task.ID + "要前往的建筑<color=red>" + site + "</color>不在场景里");
    // Nothing will open for it: the next tap on a site must show that site.
    jump->ismoveTo = false;
    jump->BuildingName.clear();
    jump->builditem.clear();
    return;
  }
  int kind = task.Type;
  // kind and site are captured by value, because the task belongs to a row that may be recycled
  // before the camera arrives.
  GameEntry::Camera()->Move2Pos(cameraPos->GetTransform().LocalPosition(), 30, [this, kind, site] {
    GameEntry::Audio()->PlaySound("TX_Sn_showPop");
    // Set again just before the panel opens, whatever happened to it during the move; the vault's
    // upgrade jump leaves it as it is.
    if (!(kind == 2 && site == "金库")) UIBuildingMange::Instance()->ismoveTo = true;
    OpenTaskPlace(kind, site);
  });
}

void TaskManager::OpenTaskPlace(int kind, const std::string& site) {
  const BuildingTData* record = GameEntry::Data()->GetBuildingData(site);
  // A site without a record counts as level 0 and gets the construction panel. The vault test
  // below comes first, so 金库 with kind 2 opens the vault panel at any level, while kind 3 at level
  // 4 opens the upgrade panel.
  int level = record ? record->CurrentLv() : 0;
  // A site not built yet gets its construction panel, whatever the task's kind.
  SitePanel panel = site == "金库" && kind == 2 ? SitePanel::Vault
                    : kind == 1 || level == 0   ? SitePanel::Build
                                                : SitePanel::Upgrade;
  if (BuildingManage::OpenRegistered(panel)) return;
  // Indexed by the SitePanel value, so the names must stay in the order of that enum.
  static constexpr const char* kNames[] = {"BuildUI", "BuildingUpgradeUI", "VaultUI"};
  keel::Log::Info(std::string("任务前往:") + kNames[static_cast<int>(panel)] + " " + site +
                  ",这个面板还没有");
}

KEEL_REGISTER_COMPONENT(TaskManager);

}  // namespace Oxbeam
