// An online slot: its minutes, reward variant, icon, amount and taken mark.
#include "rewards/OnlineRewardItem.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "rewards/RewardItemLook.h"
#include "rewards/RewardManager.h"
#include "rewards/UIRewardPanel.h"

namespace Oxbeam {

// Draws one online slot from the state the RewardManager holds. Load gives the slot number, Init
// hands over the panel and draws the item for the first time, and each later RefreshOnlineItem
// event draws it again through Refresh.
void OnlineRewardItem::Load(const keel::Json& fields) {
  ID = keel::JsonInt(fields, "ID", ID);
}

void OnlineRewardItem::Init(UIRewardPanel* ui) {
  _ui = ui;
  Refresh();
}

void OnlineRewardItem::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshOnlineItem && _ui) Refresh();
}

void OnlineRewardItem::Refresh() {
  RewardManager* reward = GameEntry::Reward();
  keel::GameObject* self = GetGameObject();
  // Points into the manager's own list of rows, so it holds only while that list is unchanged; ID
  // 2 looks up "online_2".
  Data = reward->OnlineRow("online_" + std::to_string(ID));
  if (!Data) {
    keel::Log::Warning("找不到ID为<color=red>online_" + std::to_string(ID) +
                       "</color>的OnlineRewardData数据");
    return;
  }
  if (auto* target = RewardItemLook::TextAt(self, "txtTargetTimes"))
    target->SetText(std::to_string(Data->TargetMinutes) + Util::TimeUnit(Util::kMinuteUnit));
  RewardData = reward->GetOnlineRewardData(*Data);
  // The item whose slot is next to be claimed registers itself with the panel.
  if (reward->CurOnlineID() == ID && _ui) _ui->CurOnlineItem = this;
  bool taken = reward->CheckHasGetOnlineReward(Data->ID);
  RewardItemLook::Mark(self, "objComplete", taken);
  Reward = RewardItemLook::ShowReward(self, RewardData, taken);
}

KEEL_REGISTER_COMPONENT(OnlineRewardItem);

}  // namespace Oxbeam
