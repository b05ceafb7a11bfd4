// A ship type: when it can be ordered, its bonuses per ship level and its saved level and count.
#pragma once

#include <string>
#include <vector>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct ShipInfoData : BaseData {
  int LvNum = 0;  // player level from which the type can be ordered
  std::string ShipName;
  std::string ShipIconBig, ShipIconSmall;
  std::vector<int> EfficiencyValue;   // percent per ship level
  std::vector<int> IncomeValue;       // percent per ship level
  std::vector<int> DiamondNum;        // price of each ship level; the count is the maximum level
  std::vector<float> BaseIncomeNum;   // [minimum, maximum] factor of an order's base income
  std::vector<float> ExtraIncomeNum;  // [minimum, maximum] factor of an order's extra income
  int unlockType = 0;                 // 1: offered from LvNum on; anything else: never offered

  // Ship level (key ID + "lv").
  int CurrentLv() const;
  void SetCurrentLv(int value);
  // Ships of this type delivered.
  int MakeNum() const;
  void SetMakeNum(int value);
  // The new-ship presentation has been shown.
  bool isShow() const;
  void SetisShow(bool value);

  bool isMax() const;
  // Number of parts of this ship type.
  int PartNum() const;
  float ShipEfficiencyUpValue() const;
  float ShipIncomeyUpValue() const;
};
KEEL_JSON_FIELDS(ShipInfoData, ID, LvNum, ShipName, ShipIconBig, ShipIconSmall, EfficiencyValue,
                 IncomeValue, DiamondNum, BaseIncomeNum, ExtraIncomeNum, unlockType)

}  // namespace Oxbeam
