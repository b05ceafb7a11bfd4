// A row of the online-reward table ("online_1" ... "online_4").
#pragma once

#include <vector>

#include "data/BaseData.h"
#include "data/RewardData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct OnlineRewardData : BaseData {
  int TargetMinutes = 0;  // minutes of play needed
  std::vector<RewardData> RewardDatas;
};
KEEL_JSON_FIELDS(OnlineRewardData, ID, TargetMinutes, RewardDatas)

}  // namespace Oxbeam
