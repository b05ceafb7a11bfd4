// One reward of a day or of an online-time target.
#pragma once

#include <string>

#include "engine/Json.h"

namespace Oxbeam {

struct RewardData {
  std::string IconName;  // sprite in the reward atlas
  int RewardType = 0;    // 1 money, 2 diamonds
  // Money: minutes of income (paid as MinuteGains x RewardNum); diamonds: the count.
  int RewardNum = 0;
};
KEEL_JSON_FIELDS(RewardData, IconName, RewardType, RewardNum)

}  // namespace Oxbeam
