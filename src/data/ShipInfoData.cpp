// Saved state and bonuses of a ship type.
#include "data/ShipInfoData.h"

#include "core/GameDataManager.h"
#include "data/DataManager.h"
#include "data/TableMath.h"

namespace Oxbeam {
namespace {
// Like the research store accessor, needs the manager to exist already.
GameDataManager& Store() {
  return *GameDataManager::Instance();
}
}  // namespace

int ShipInfoData::CurrentLv() const {
  return Store().GetInt(ID + "lv", 0);
}
void ShipInfoData::SetCurrentLv(int value) {
  Store().SetInt(ID + "lv", value);
}
int ShipInfoData::MakeNum() const {
  return Store().GetInt(ID + "已建造数量", 0);
}
void ShipInfoData::SetMakeNum(int value) {
  // The suffix is part of the saved key; changing it here or in MakeNum alone would separate the
  // count from its reader.
  Store().SetInt(ID + "已建造数量", value);
}
bool ShipInfoData::isShow() const {
  return Store().GetBool(ID + "是否已经展示过了", false);
}
void ShipInfoData::SetisShow(bool value) {
  Store().SetBool(ID + "是否已经展示过了", value);
}

bool ShipInfoData::isMax() const {
  // With three prices, levels run from 0 to 3 and 3 is the maximum.
  return CurrentLv() == static_cast<int>(DiamondNum.size());
}

int ShipInfoData::PartNum() const {
  int count = 0;
  // Scans the whole part table on each call, matching by type name; a type without parts gives 0.
  for (const ShipBuildData& part : DataManager::Instance()->GetAllShipBuildData())
    if (part.Affiliation == ID) ++count;
  return count;
}

float ShipInfoData::ShipEfficiencyUpValue() const {
  // Turns the percent for the current level into a factor: 20 gives 1.2.
  return static_cast<float>(ListAt(EfficiencyValue, CurrentLv(), ID, "EfficiencyValue")) * 0.01f +
         1.0f;
}

float ShipInfoData::ShipIncomeyUpValue() const {
  return static_cast<float>(ListAt(IncomeValue, CurrentLv(), ID, "IncomeValue")) * 0.01f + 1.0f;
}

}  // namespace Oxbeam
