// The wood collection area: workers cut trees, vehicles take the logs to the conveyor.
#pragma once

#include "factory/CollectArea.h"
#include "factory/CollectCar.h"
#include "factory/SiteNames.h"
#include "factory/WoodTransport.h"

namespace Oxbeam {

inline constexpr CollectTraits kWoodCollect{
    .siteID = Sites::WoodCollect,
    .crane = &kWoodCrane,
    .sortID = Sites::WoodSort,
    .line1ID = Sites::WoodLine1,
    .line2ID = Sites::WoodLine2,
    .workerPool = "木材采集员工",
    .piecePool = "木材",
    .workerSpawn = "木材采集区人生成点",
    .workPoint = "树",
    .dropPoint = "木材采集区存放点",
    .parking = "木材采集汽车生成点",
    .queue = "木材厂候车点",
    .loadingPoint = "木材采集点",
    .unloadingPoint = "木材上传送带点",
    .turningPoint = nullptr,
    .workCountField = "CutTreeNum",
    .capacityField = "WoodUpNum",
    .workPointsField = "Tree",
    .storageField = "WoodPlace",
    .tutorialCrew = true,
    .crewOnBeginIron = false,
    .workState = "Cut",
    .carryState = "TreeMove",
    .carryIdleState = "TreeMoveIdle",
    .workRotation = {-42, 90, 90},
    .workPointKind = WorkPointKind::Tree,
    .loadPlaysCarry = true,
    .workerStartLog = nullptr,
    .placedFlag = GuideFlags::WoodPlaced,
    .vehicleLoad = &CollectCar::Wood,
    .vehicleSlots = &CollectCar::WoodList,
    .firstPieceFlag = GuideFlags::FirstLog,
    .firstPieceName = CollectShared::TutorialLogName,
    .pieceName = CollectShared::LogName,
};

class WoodCollect : public CollectArea {
 public:
  WoodCollect() : CollectArea(kWoodCollect) {}
  // The full crew (at start once the player has bought a first upgrade item).
  void BeginWood() { BeginCrew(); }
};

}  // namespace Oxbeam
