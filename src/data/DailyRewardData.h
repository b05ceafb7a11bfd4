// A row of the daily-reward table ("daily_1" ... "daily_7").
#pragma once

#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/RewardData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct DailyRewardData : BaseData {
  std::string Des;  // text key of the day's label
  std::vector<RewardData> RewardDatas;
};
KEEL_JSON_FIELDS(DailyRewardData, ID, Des, RewardDatas)

}  // namespace Oxbeam
