// A row of the player-level table ("等级1" ... "等级15").
#pragma once

#include <string>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct LvInfoData : BaseData {
  int LvNum = 0;
  std::string LvName;  // text key of the level's title
  std::string ShipIcon;
  std::string ShipName;  // text key
  std::string StageiconPop;
  int EmpiricalValue = 0;  // experience needed at this level to reach the next
  std::string StageiconMain;
};
KEEL_JSON_FIELDS(LvInfoData, ID, LvNum, LvName, ShipIcon, ShipName, StageiconPop, EmpiricalValue,
                 StageiconMain)

}  // namespace Oxbeam
