// The steel collection area: workers dig ore, vehicles take it to the conveyor.
#pragma once

#include "factory/CollectArea.h"
#include "factory/CollectCar.h"
#include "factory/IronTransport.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Supplies the steel values that the shared CollectArea code runs on, and a thin class that binds
// them to it. The full crew is used from the start, since tutorialCrew is false, and BeginIron can
// call for it again. The null entries switch steps off: no flag is set for a first load or piece,
// and pieces keep the names their pool gives them. The initialisers must follow the order of the
// fields in CollectTraits, or the code does not compile.
inline constexpr CollectTraits kIronCollect{
    .siteID = Sites::IronCollect,
    .crane = &kIronCrane,
    .sortID = Sites::IronSort,
    .line1ID = Sites::IronLine1,
    .line2ID = Sites::IronLine2,
    .workerPool = "铁矿采集员工",
    .piecePool = "碎矿",
    .workerSpawn = "钢铁采集区人生成点",
    .workPoint = "矿点",
    .dropPoint = "钢铁采集区存放点",
    .parking = "钢铁采集汽车生成点",
    .queue = "钢铁厂候车点",
    .loadingPoint = "钢铁采集点",
    .unloadingPoint = "碎矿上传送带点",
    .turningPoint = "钢材转折点",
    .workCountField = "DigNum",
    .capacityField = "IronUpNum",
    .workPointsField = "Mine",
    .storageField = "IronPlace",
    .tutorialCrew = false,
    .crewOnBeginIron = true,
    .workState = "Dig",
    .carryState = "IronMove",
    .carryIdleState = "IronIdle",
    .workRotation = {306, 90, 90},
    .workPointKind = WorkPointKind::Ore,
    .loadPlaysCarry = false,
    .workerStartLog = "生成了",
    .placedFlag = nullptr,
    .vehicleLoad = &CollectCar::Iron,
    .vehicleSlots = &CollectCar::IronList,
    .firstPieceFlag = nullptr,
    .firstPieceName = nullptr,
    .pieceName = nullptr,
};

class IronCollect : public CollectArea {
 public:
  IronCollect() : CollectArea(kIronCollect) {}
  // The full crew (at start, and on the steel chain cascade's BeginIron).
  void BeginIron() { BeginCrew(); }
  // Digging shares the base class's work sound call.
  void playDigAudio() { playCutAudio(); }
};

}  // namespace Oxbeam
