// Saved level, price and total level of an upgrade item.
#include "data/ShipbuildItemData.h"

#include "core/GameDataManager.h"
#include "data/DataManager.h"
#include "data/TableMath.h"

namespace Oxbeam {

int ShipbuildItemData::CurrentLv() const {
  return GameDataManager::Instance()->GetInt({ID, "lv"}, 0);
}
void ShipbuildItemData::SetCurrentLv(int value) {
  GameDataManager::Instance()->SetInt({ID, "lv"}, value);
}

int ShipbuildItemData::UpFee() const {
  double price = ListAt(Price, CurrentLv(), ID, "Price");
  // An item whose site is missing from the table pays its listed price (the lookup warns).
  double costDown = 1;
  if (BuildingTData* site = DataManager::Instance()->GetBuildingTData(BuildingName))
    costDown = site->CostDown();
  // Item prices are doubles, so the product is taken in double precision: 135 x 0.9 stays
  // below 121.5 and rounds down.
  return ClampToInt(RoundHalfEven(price * costDown));
}

int ShipbuildItemData::TotalLv() const {
  if (Stage < 2) return CurrentLv();
  int sum = 0;
  for (int s = 1; s < Stage; ++s) {
    ShipbuildItemData earlier = DataManager::Instance()->GetBuilditemDes(Des, s);
    if (earlier.CurrentLv() != 0) sum += earlier.maxlv();
  }
  return sum + CurrentLv();
}

}  // namespace Oxbeam
