// Wood line 1: it works by its cycle time at each use, and its first pieces carry the
// tutorial's marks.
#pragma once

#include "factory/SiteNames.h"
#include "factory/WoodLine.h"

namespace Oxbeam {

inline constexpr WoodLineTraits kWoodLine1{
    .n = 1,
    .siteID = Sites::WoodLine1,
    .sawStopZ = 15.39f,
    .halfStartZ = 15.76f,
    .keepsTime = false,
    .tutorial = true,
    .unbuiltArea = nullptr,
};

class WoodLine1 : public WoodLine {
 public:
  WoodLine1() : WoodLine(kWoodLine1) {}
};

}  // namespace Oxbeam
