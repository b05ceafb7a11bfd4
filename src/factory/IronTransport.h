// The steel gantry crane: plates into its stock, steel parts onto the ship.
#pragma once

#include "factory/CarryWoodCar.h"
#include "factory/GantryCrane.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Describes the steel crane as one constant table, which the class below hands to the shared crane
// code. The forklift entries are pointers to members of CarryWoodCar, so they pick the steel
// fields of whichever forklift they are applied to.
inline constexpr CraneTraits kIronCrane{
    .siteID = Sites::IronTransport,
    .areaID = Sites::IronCollect,
    .material = PartMaterial::Iron,
    .materialName = "iron",
    .otherMaterial = "wood",
    .makingLog = "铁",
    .trolleyInWorld = false,
    .trolleyStart = {10.8f, -0.34f, 0.3f},
    .trolleyHomeX = 10.8f,
    .trolleyOutX = -2.8f,
    .hookDown = -37.42f,
    .hookUp = -25.0f,
    .armTurn = {0, 0, -90},
    .hookRest = {16.8f, -29.18f, 0},
    .forkliftParking = "铁板铲车停车点",
    .forkliftQueue = "钢铁龙门架卸货等待点",
    .forkliftUnloading = "铁板卸货点",
    .forkliftRest = {0, 90, 90},
    .forkliftArrivalFlag = nullptr,
    .forkliftLine1 = &CarryWoodCar::ironLine1,
    .forkliftLine2 = &CarryWoodCar::ironLine2,
    .forkliftSlots = &CarryWoodCar::IronList,
};

// Adds no state or behaviour of its own; a change to the steel crane's positions or names belongs
// in the table.
class IronTransport : public GantryCrane {
 public:
  IronTransport() : GantryCrane(kIronCrane) {}
};

}  // namespace Oxbeam
