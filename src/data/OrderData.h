// A row of the order table ("订单0" ... "订单2"); loaded, though ship orders are made from ship
// types.
#pragma once

#include <string>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct OrderData : BaseData {
  std::string Name, ShipDes, MaterialDes, OtherDes, ShipName;  // text keys
  std::string ShipIcon;
  int BuildLv = 0;          // build level needed
  std::string Affiliation;  // ship type
};
KEEL_JSON_FIELDS(OrderData, ID, Name, ShipDes, MaterialDes, OtherDes, ShipName, ShipIcon, BuildLv,
                 Affiliation)

}  // namespace Oxbeam
