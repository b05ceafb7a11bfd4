// The wood gantry crane: planks into its stock, wooden parts onto the ship.
#pragma once

#include "factory/CarryWoodCar.h"
#include "factory/GantryCrane.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Fits the shared gantry crane to wood through one constant table and adds no behaviour. The
// trolley's start x equals its home x (-1.3) and the hook's rest height equals its raised height
// (-1.33), so change each pair together. The last three entries are pointers to CarryWoodCar
// members: they name fields and hold no forklift.
inline constexpr CraneTraits kWoodCrane{
    .siteID = Sites::WoodTransport,
    .areaID = Sites::WoodCollect,
    .material = PartMaterial::Wood,
    .materialName = "wood",
    .otherMaterial = "iron",
    .makingLog = "木头",
    .trolleyInWorld = true,
    .trolleyStart = {-1.3f, 1.0f, 0.0f},
    .trolleyHomeX = -1.3f,
    .trolleyOutX = 13.1f,
    .hookDown = -7.39f,
    .hookUp = -1.33f,
    .armTurn = {0, 0, 90},
    .hookRest = {0, -1.33f, 0},
    .forkliftParking = "木材铲车停车点",
    .forkliftQueue = "木材龙门架卸货等待点",
    .forkliftUnloading = "木板卸货点",
    .forkliftRest = {0, -90, -90},
    .forkliftArrivalFlag = GuideFlags::ForkliftAtCrane,
    .forkliftLine1 = &CarryWoodCar::woodLine1,
    .forkliftLine2 = &CarryWoodCar::woodLine2,
    .forkliftSlots = &CarryWoodCar::WoodList,
};

class WoodTransport : public GantryCrane {
 public:
  WoodTransport() : GantryCrane(kWoodCrane) {}
};

}  // namespace Oxbeam
