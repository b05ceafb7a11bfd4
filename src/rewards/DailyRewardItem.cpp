// A day of the calendar: label, reward variant, icon, amount and the current and taken marks.
#include "rewards/DailyRewardItem.h"

#include "core/GameEntry.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rewards/RewardItemLook.h"
#include "rewards/RewardManager.h"
#include "rewards/UIRewardPanel.h"

namespace Oxbeam {

// Shows one calendar day, chosen by the ID loaded from the component's fields. The panel calls
// Init to hand itself over and paint the day for the first time; later RefreshDailyItem events
// repaint it, and are ignored until Init has set the panel.
void DailyRewardItem::Load(const keel::Json& fields) {
  ID = keel::JsonInt(fields, "ID", ID);
}

void DailyRewardItem::Init(UIRewardPanel* ui) {
  _ui = ui;
  Refresh();
}

void DailyRewardItem::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshDailyItem && _ui) Refresh();
}

void DailyRewardItem::Refresh() {
  RewardManager* reward = GameEntry::Reward();
  keel::GameObject* self = GetGameObject();
  // The ID becomes the record key, so day 3 reads "daily_3". Without a record the widgets keep
  // their look.
  Data = GameEntry::Data()->GetDailyRewardData("daily_" + std::to_string(ID));
  if (!Data) return;
  if (auto* day = RewardItemLook::TextAt(self, "txtDay"))
    day->SetText(UtilExtension::AsLocalization(Data->Des));
  RewardData = reward->GetDailyRewardData(*Data);
  bool current = reward->CurDayID() == ID;
  // Only the current day registers itself with the panel; the others leave CurDailyItem untouched.
  if (current && _ui) _ui->CurDailyItem = this;
  RewardItemLook::Mark(self, "objCur", current);
  bool taken = reward->CheckHasGetDailyReward(Data->ID);
  RewardItemLook::Mark(self, "objComplete", taken);
  Reward = RewardItemLook::ShowReward(self, RewardData, taken);
}

KEEL_REGISTER_COMPONENT(DailyRewardItem);

}  // namespace Oxbeam
