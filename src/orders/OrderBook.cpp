// Orders live in their slots' texts; the dock's and the player's saved values say which one is
// running and how far it is.
#include "orders/OrderBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "factory/ShipMake.h"
#include "factory/SiteNames.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {
// Draws new orders into the slot texts and answers for the one running order from the counters in
// DataManager and the dock in the scene. Refresh and Repair replace a slot's whole text, while
// Progress, CanSkip and SkipRunningOrder work on the counters alone. A skip moves the counters to
// the finished state but leaves the order begun, so it still has to be claimed.
std::optional<OrderRecord> OrderBook::Generate(keel::Random& random) {
  std::vector<ShipInfoData*> offered = GameEntry::Data()->GetShipInfoDataList();
  if (offered.empty()) {
    keel::Log::Error("no ship type can be ordered at this player level");
    return std::nullopt;
  }
  int pick = random.Range(0, static_cast<int>(offered.size()));
  ShipInfoData& type = *offered[static_cast<std::size_t>(pick)];
  // The upper bound is exclusive, as the index draw above needs, so n is 1 to 5.
  int n = random.Range(1, 6);
  return Generate(random, type, n);
}

OrderRecord OrderBook::Generate(keel::Random& random, const ShipInfoData& type, int n) {
  OrderRecord order;
  order.shipID = type.ID;
  order.shipName = type.ShipName;
  order.icon = type.ShipIconSmall;
  order.shipCount = n;
  order.Price(type, random);
  return order;
}

// Claiming clears isBeginOrder but not OrderNum, so the slot number means something only while an
// order is begun.
bool OrderBook::IsRunningSlot(int slot) {
  DataManager* data = GameEntry::Data();
  return data->isBeginOrder() && data->OrderNum() == slot;
}

void OrderBook::Repair(int slot, keel::Random& random) {
  DataManager* data = GameEntry::Data();
  BuildingTData* dock = data->GetBuildingTData(Sites::ShipMake);
  // A slot that is not running, a missing dock and an unknown ship ID all give null here and end
  // in a plain new order.
  ShipInfoData* type =
      IsRunningSlot(slot) && dock ? data->GetShipInfoData(dock->ShipID()) : nullptr;
  if (!type) {
    Refresh(slot, random);
    return;
  }
  // The count has to match ShipNumNeed, because OrderItem offers the claim when the record's count
  // equals the ships finished.
  OrderRecord order = Generate(random, *type, std::max(1, data->ShipNumNeed()));
  order.accepted = true;
  order.Save(slot);
}

void OrderBook::Refresh(int slot, keel::Random& random) {
  if (std::optional<OrderRecord> order = Generate(random)) order->Save(slot);
}

void OrderBook::WriteTutorialOrders() {
  GameDataManager* save = GameEntry::GameData();
  // The first field must equal kGuideShip: OrderItem knows the tutorial's order by it. This one
  // pays 200 + 20 for one ship.
  save->SetString(OrderRecord::Key(0), "引导船#木船#Img_tj_ship0#200#20#false#1");
  save->SetString(OrderRecord::Key(1), "木船#木船#Img_tj_ship0#400#40#false#1");
  save->SetString(OrderRecord::Key(2), "木船#木船#Img_tj_ship0#600#60#false#1");
}

ShipMake* OrderBook::Dock() {
  keel::GameObject* dock =
      keel::Engine::Current().GetScene().FindIncludingInactive(Sites::ShipMake);
  return dock ? dock->GetComponent<ShipMake>() : nullptr;
}

float OrderBook::Progress() {
  DataManager* data = GameEntry::Data();
  ShipMake* dock = Dock();
  int parts = dock ? dock->PartCount() : 0;
  int need = data->ShipNumNeed();
  if (parts <= 0 || need <= 0) return 0;
  // In 64 bits: a saved order of any size multiplies without overflow; never beyond full.
  std::int64_t done = std::int64_t{data->ShipFinishNum()} * parts + dock->B->ShipPartNum();
  // With 5 ships of 4 parts, 2 ships out and 3 parts placed, done is 2 x 4 + 3 = 11 and all is 20,
  // which gives 0.55.
  std::int64_t all = std::int64_t{need} * parts;
  return static_cast<float>(std::clamp<std::int64_t>(done, 0, all)) / static_cast<float>(all);
}

bool OrderBook::CanSkip(const char** tip) {
  *tip = "";
  DataManager* data = GameEntry::Data();
  // This refusal leaves tip empty, so callers show a tip only when its first character is set.
  if (!data->isBeginOrder() || data->ShipFinishNum() >= data->ShipNumNeed()) return false;
  ShipMake* dock = Dock();
  if (dock && dock->IsLaunching()) {
    *tip = ShipLaunching;
    return false;
  }
  return true;
}

bool OrderBook::SkipRunningOrder(int finished) {
  const char* tip = "";
  if (!CanSkip(&tip)) {
    keel::Log::Warning("an order skip arrived when it could no longer be made; nothing changes");
    return false;
  }
  DataManager* data = GameEntry::Data();
  ShipMake* dock = Dock();
  TimedRewards::HoldOffInterstitial();
  BuildingTData* site = data->GetBuildingTData(Sites::ShipMake);
  // The remaining ships must be credited before SetShipFinishNum: with 5 needed and 2 finished
  // this adds 3, but afterwards the difference would be gone.
  if (ShipInfoData* type = data->GetShipInfoData(site->ShipID()))
    type->SetMakeNum(type->MakeNum() + data->ShipNumNeed() - data->ShipFinishNum());
  data->SetShipFinishNum(finished);
  site->SetisBuildShip(false);
  if (dock) dock->CleanShip();
  return true;
}

}  // namespace Oxbeam
