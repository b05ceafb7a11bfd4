// The wood gantry crane: planks into its stock, wooden parts onto the ship.
#pragma once

#include "factory/GantryCrane.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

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
};

class WoodTransport : public GantryCrane {
 public:
  WoodTransport() : GantryCrane(kWoodCrane) {}
};

}  // namespace Oxbeam
