// The item row reads the item's and the site's saved values at every refill; the purchase
// checks the price again at every tap, so a double tap buys at most what the money pays for.
#include "construction/BuildingItem.h"

#include "construction/BuildingUpgradeUI.h"
#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ShipbuildItemData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "factory/BuildingBase.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// Offline earnings open with the first upgrade item that reaches this level.
constexpr int kOfflineUnlockLevel = 10;
}  // namespace

// The click handler is bound here rather than in Init, and it reads data at the time of the tap,
// so it serves whichever item the row holds then.
void BuildingItem::Awake() {
  PoolObj::Awake();
  w_ = PanelWidgets(GetGameObject(), PoolName);
  w_.OnClick("Button_buy", [this] { UpgradeItem(); });
}

void BuildingItem::OnRecycle() {
  // A recycled row keeps its handler; the null makes UpgradeItem and Refill return without
  // touching an item.
  data = nullptr;
}

// The cases must match those of ApplyEffect, or the row would describe another value than the one
// a purchase raises. Other types read as 0 and have no effect.
int BuildingItem::KindValue(const BuildingTData& site, int type) {
  switch (type) {
    case 1:
      return site.AddUnitPriceValue();
    case 2:
      return site.EfficiencyValue();
    case 3:
      return site.CarNum();
    case 5:
      return site.StaffNum();
    default:
      return 0;
  }
}

// Item.Value is added to the site's present value: 2 cars and a Value of 1 give 3. Each event
// follows its setter, so listeners read the new number; the unit price sends none.
void BuildingItem::ApplyEffect(BuildingTData& site, const ShipbuildItemData& item) {
  EventManager* bus = GameEntry::Event();
  switch (item.Type) {
    case 1:
      site.SetAddUnitPriceValue(site.AddUnitPriceValue() + item.Value);
      break;
    case 2:
      site.SetEfficiencyValue(site.EfficiencyValue() + item.Value);
      bus->Send(EventID::RefreshTime, {site.ID});
      break;
    case 3:
      site.SetCarNum(site.CarNum() + item.Value);
      bus->Send(EventID::AddCar, {site.ID});
      break;
    case 5:
      site.SetStaffNum(site.StaffNum() + item.Value);
      bus->Send(EventID::AddStaff, {site.ID});
      break;
    default:
      break;
  }
}

void BuildingItem::Init(ShipbuildItemData* item) {
  data = item;
  if (!data) return;
  w_.SetIcon("Icon", data->IconName);
  w_.SetLocalized("Name", data->ID);
  Refill();
}

void BuildingItem::Refill() {
  if (!data) return;
  int level = data->CurrentLv(), top = data->maxlv();
  w_.Hide({"Finish", "Button_buy"});
  // One level per item: its total over the site levels it was sold at, also on the bar, which
  // runs up to the total this site level's top makes.
  int total = data->TotalLv(), totalTop = total - level + top;
  w_.SetText("LvText", std::to_string(total) + "/" + std::to_string(totalTop));
  w_.SetText("TotalLv", UtilExtension::AsLocalization("Lv.**", std::to_string(total)));
  w_.SetFill("Bar/Fill", PanelWidgets::Part(total, totalTop));
  int value = 0;
  if (BuildingTData* site = GameEntry::Data()->GetBuildingTData(data->BuildingName))
    value = KindValue(*site, data->Type);
  w_.SetText("Des", UtilExtension::AsLocalization(data->Des, UtilExtension::int2String(value)));
  if (level >= top) {
    w_.SetActive("Finish", true);
  } else {
    w_.SetActive("Button_buy", true);
    w_.SetText("Button_buy/Price/Num", UtilExtension::int2String(data->UpFee()));
    ShowUsable();
  }
  bool pointed = UIBuildingMange::Instance()->builditem == data->ID &&
                 GameEntry::GameData()->GetBool(GuideFlags::PlayerFinishedTask, false);
  w_.SetActive("Finger", pointed);
}

void BuildingItem::ShowUsable() {
  if (data && data->CurrentLv() < data->maxlv())
    w_.SetUsable("Button_buy", GameEntry::Data()->Money() >= data->UpFee());
}

void BuildingItem::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshMoney || eventID == EventID::RefreshDataUI) ShowUsable();
}

void BuildingItem::UpgradeItem() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  // The events below may rebuild the panel's rows, this one included: the purchase works on
  // the item it started with.
  ShipbuildItemData* item = data;
  DataManager* wallet = GameEntry::Data();
  BuildingTData* site = item ? wallet->GetBuildingTData(item->BuildingName) : nullptr;
  if (!item || !site) return;
  // A row left over from an earlier level (or a tap after the last level) buys nothing.
  if (item->CurrentLv() >= item->maxlv() || item->Stage != site->CurrentLv()) {
    keel::Log::Warning(item->ID + ": no level of this item is for sale now");
    Refill();
    return;
  }
  // Taken before the level rises, so the check and the payment use the same price.
  int fee = item->UpFee();
  if (wallet->Money() < fee) {
    Shortfall::Money([] { GameEntry::UI()->CloseUI<BuildingUpgradeUI>(); });
    w_.SetActive("Finger", false);
    return;
  }
  EventManager* bus = GameEntry::Event();
  bus->Send(EventID::PlayUpTx, {site->ID});
  // Fetched before the level rises and RefreshTask goes out; TipIfTaskDone at the end gets this
  // target with the new total level.
  int target = BuildingBase::TaskTarget(item->ID);
  wallet->UseMoney(fee);
  bus->Send(EventID::RefreshMoney);
  item->SetCurrentLv(item->CurrentLv() + 1);
  ApplyEffect(*site, *item);
  // Runs after both the level and the effect are stored, so the row shows the new level, value and
  // price together.
  Refill();
  bus->Send(EventID::RefreshBuildingProgress);
  // Going from 9 to 10 sets the flag; once it is set, later purchases skip this.
  if (!wallet->IsGetoffTime() && item->CurrentLv() >= kOfflineUnlockLevel)
    wallet->SetIsGetoffTime(true);
  bus->Send(EventID::RefreshBuildingItemUI);
  bus->Send(EventID::RefreshTask);
  GameDataManager* store = GameEntry::GameData();
  if (!store->GetBool(GuideFlags::PlayerFinishedTask, false))
    store->SetBool(GuideFlags::PlayerFinishedTask, true);
  BuildingBase::TipIfTaskDone(target, item->TotalLv());
  // The row may have been recycled or given another item by the events above; its finger is then
  // no longer this purchase's to hide.
  if (data == item) w_.SetActive("Finger", false);
}

KEEL_REGISTER_COMPONENT(BuildingItem);

}  // namespace Oxbeam
