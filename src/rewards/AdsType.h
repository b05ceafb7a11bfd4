// The rewarded-advertisement placements; a placement's name is what the service is told.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Oxbeam {

enum class AdsType {
  JL_DailyReward = 0,
  JL_TaskDoubleReward = 1,
  JL_DoubleIncome = 2,
  JL_MoreMoney = 3,
  JL_MoreDiamond = 4,
  JL_offLineReward = 5,
  JL_SkipOrder = 6,
  JL_TimeHalf = 7,
};

inline constexpr std::array<std::string_view, 8> kAdsTypeNames = {
    "JL_DailyReward", "JL_TaskDoubleReward", "JL_DoubleIncome", "JL_MoreMoney",
    "JL_MoreDiamond", "JL_offLineReward",    "JL_SkipOrder",    "JL_TimeHalf"};

// The placement's name; empty for a value that is no placement.
inline std::string AdsTypeName(AdsType type) {
  auto i = static_cast<std::size_t>(type);
  return i < kAdsTypeNames.size() ? std::string(kAdsTypeNames[i]) : std::string();
}

inline std::optional<AdsType> ParseAdsType(std::string_view name) {
  for (std::size_t i = 0; i < kAdsTypeNames.size(); ++i)
    if (kAdsTypeNames[i] == name) return static_cast<AdsType>(i);
  return std::nullopt;
}

}  // namespace Oxbeam
