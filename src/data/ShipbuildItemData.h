// An upgrade item of a site, bought level by level: its price list and saved level.
#pragma once

#include <string>
#include <vector>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct ShipbuildItemData : BaseData {
  std::string Name;
  std::string Des;  // text key; also links the stages of one item
  std::string IconName;
  // Effect of one level: 1 unit price +Value percent, 2 efficiency +Value percent, 3 +Value
  // vehicles, 5 +Value workers; anything else does nothing.
  int Type = 0;
  int Value = 0;
  std::vector<double> Price;  // price of each level; the count is the maximum level
  int Stage = 0;              // the site level at which the item is offered
  std::string BuildingName;   // the site the item belongs to

  // Key ID + "lv".
  int CurrentLv() const;
  void SetCurrentLv(int value);

  // Price of the next level with the site's cost reduction, whole, halves to even.
  int UpFee() const;
  int maxlv() const { return static_cast<int>(Price.size()); }
  // The item's level counted over all its stages: every earlier stage that was started counts
  // in full.
  int TotalLv() const;
};
KEEL_JSON_FIELDS(ShipbuildItemData, ID, Name, Des, IconName, Type, Value, Price, Stage,
                 BuildingName)

}  // namespace Oxbeam
