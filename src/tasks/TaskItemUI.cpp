// Task row: visibility by the task's state, the claim and the go-to.
#include "tasks/TaskItemUI.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rewards/MoneyReward.h"
#include "tasks/TaskManager.h"
#include "tasks/UITask.h"

namespace Oxbeam {
namespace {

// Paints a pooled row from its own copy of a TaskData and turns its two buttons into calls on the
// task manager. Init stores the task and the panel's callback and draws at once; the two building
// events draw it again, because readiness and count are asked of the task at each draw. A claim
// goes through ClaimTask, and only a successful one sends the experience event and runs the
// callback.
template <typename T>
T* Part(keel::GameObject* row, const char* path) {
  keel::GameObject* object = row->Find(path);
  T* part = object ? object->GetComponent<T>() : nullptr;
  if (!part) keel::Log::Error(std::string("TaskItemUI has no widget ") + path);
  return part;
}

// "+" and the amount (built by appending: prepending to a temporary trips a compiler warning).
std::string Plus(const std::string& amount) {
  std::string text = "+";
  return text += amount;
}

// Unlike Part, a missing object is passed over without a log entry.
void Show(keel::GameObject* row, const char* path, bool shown) {
  if (keel::GameObject* object = row->Find(path)) object->SetActive(shown);
}

}  // namespace

void TaskItemUI::Awake() {
  PoolObj::Awake();
  // The listeners are attached here and not in Init, which runs again when the row is reused and
  // would stack another listener on the button.
  if (auto* claim = Part<keel::Button>(GetGameObject(), "btnClaim"))
    claimListener_ = claim->onClick.AddListener([this] { OnClaimClick(); });
  if (auto* go = Part<keel::Button>(GetGameObject(), "btnGo"))
    goListener_ = go->onClick.AddListener([this] { OnMoveClick(); });
}

void TaskItemUI::OnDestroy() {
  onComplete = nullptr;
  PoolObj::OnDestroy();
}

void TaskItemUI::OnRecycle() {
  data = TaskData{};
  onComplete = nullptr;
}

void TaskItemUI::Init(const TaskData& task, std::function<void()> complete) {
  data = task;
  onComplete = std::move(complete);
  RefreshUI();
}

void TaskItemUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshBuildingUI || eventID == EventID::RefreshBuildingItemUI)
    RefreshUI();
}

void TaskItemUI::RefreshUI() {
  // A row without a task has an empty ID, and a building event can still reach it; nothing may be
  // drawn then.
  if (data.ID.empty()) return;
  keel::GameObject* row = GetGameObject();
  bool ready = data.IsReady2Complete();
  bool claimed = data.IsGetReward();
  int count = data.CurCount();
  if (auto* toggle = Part<keel::Toggle>(row, "Toggle")) toggle->SetIsOnWithoutNotify(ready);
  // Three pictures come out of the two flags: ready and unclaimed shows the claim button, not
  // ready and unclaimed shows progress and go-to, and claimed shows Finish whatever ready says.
  Show(row, "btnClaim", ready && !claimed);
  // A claimed task has nothing left to go to, whatever its count says now.
  Show(row, "Progress", !ready && !claimed);
  Show(row, "btnGo", !ready && !claimed);
  Show(row, "Finish", claimed);
  if (auto* des = Part<keel::Text>(row, "txtDes"))
    des->SetText(UtilExtension::AsLocalization(data.Des));
  // Only money still to be claimed is worded by MoneyReward::Text; diamonds and claimed money show
  // the table's plain amount.
  if (auto* reward = Part<keel::Text>(row, "Reward/txtReward"))
    reward->SetText(data.RewardType == 1 && !claimed
                        ? Plus(MoneyReward::Text(data.Reward, Util::Num2String, true))
                        : Plus(Util::Num2String(data.Reward)));
  UtilExtension::SetIcon(Part<keel::Image>(row, "Reward/Icon"),
                         data.RewardType == 1 ? "Icon_money" : "Icon_diamond");
  if (auto* exp = Part<keel::Text>(row, "Exp/txtExp"))
    exp->SetText(Plus(std::to_string(data.LevelExp)));
  if (auto* progress = Part<keel::Text>(row, "Progress/txtProgress"))
    progress->SetText(std::to_string(count) + "/" + std::to_string(data.NeedCount));
}

void TaskItemUI::OnClaimClick() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  if (!GameEntry::Task()->ClaimTask(data)) return;
  // ClaimTask has already added the experience to the player's data; this event passes the amount
  // on to its listeners.
  GameEntry::Event()->Send(EventID::GetExp, {data.LevelExp});
  if (onComplete) onComplete();
}

void TaskItemUI::OnMoveClick() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  // The jump comes before the panel closes, because it reads data, which OnRecycle resets.
  GameEntry::Task()->GoToTask(data);
  if (UITask* panel = GameEntry::UI()->GetUI<UITask>()) panel->CloseNow();
}

KEEL_REGISTER_COMPONENT(TaskItemUI);

}  // namespace Oxbeam
