// One level reward of a site.
#pragma once

#include "engine/Json.h"

namespace Oxbeam {

struct RewardDataList {
  int RewardType = 0;
  double RewardNum = 0;  // the amount
};
KEEL_JSON_FIELDS(RewardDataList, RewardType, RewardNum)

}  // namespace Oxbeam
