// The site IDs (also the names of the site objects) and the saved flags the factory shares.
#pragma once

#include <array>

#include "core/UserData.h"

namespace Oxbeam {

struct Sites {
  static constexpr const char* WoodCollect = "木材采集区";
  static constexpr const char* IronCollect = "钢铁采集区";
  static constexpr const char* WoodSort = "木材分拣";
  static constexpr const char* IronSort = "钢铁分拣";
  static constexpr const char* WoodLine1 = "木材流水线1";
  static constexpr const char* WoodLine2 = "木材流水线2";
  static constexpr const char* IronLine1 = "钢铁流水线1";
  static constexpr const char* IronLine2 = "钢铁流水线2";
  static constexpr const char* WoodTransport = "木材龙门架";
  static constexpr const char* IronTransport = "钢材龙门架";
  static constexpr const char* ShipMake = "船坞";
  static constexpr const char* Vault = "金库";
  // The sites the first construction brings to level 1, in this order.
  static constexpr std::array<const char*, 5> WoodChain = {WoodCollect, WoodSort, WoodLine1,
                                                           WoodTransport, ShipMake};
};

// Sets a guide flag; one already set is left alone (the save is not written again for it).
void MarkFlag(const char* key);
// Sets a guide flag and says whether this was the first time (the first piece gets the
// tutorial's name).
bool MarkFirst(const char* key);

struct GuideFlags {
  // Every site's tap area is unlocked (true once the tutorial has ended).
  static constexpr const char* AllTapAreasUnlocked = UserData::AllTapAreasUnlocked;
  // The player has bought the first upgrade item: from then on the wood area starts its full
  // crew instead of the tutorial crew.
  static constexpr const char* PlayerFinishedTask = "引导玩家完成任务";
  static constexpr const char* WoodPlaced = "引导采集木材放好木头了";
  static constexpr const char* CarAtUnloading = "采集车达到卸货区";
  static constexpr const char* FirstLog = "引导木头生成";
  static constexpr const char* LogEnteredSorting = "引导木头进入了分拣场";
  static constexpr const char* LogLeftSorting = "引导木头出了分拣场";
  static constexpr const char* FirstHalfLog = "引导一半木头生成";
  static constexpr const char* FirstPlank = "引导木板生成";
  static constexpr const char* PlankStored = "引导木板达到存放区";
  static constexpr const char* ForkliftAtCrane = "引导铲车达到龙门架";
  static constexpr const char* ShipBuilt = "引导造船完成";
  // A ship has begun to slide out of the dock (the guide shows it afloat).
  static constexpr const char* ShipLaunching = "引导船下水";
};

}  // namespace Oxbeam
