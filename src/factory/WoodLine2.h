// Wood line 2: it keeps its cycle time until told to refresh it, and offers its construction
// once the timber yard is built.
#pragma once

#include "factory/SiteNames.h"
#include "factory/WoodLine.h"

namespace Oxbeam {

inline constexpr WoodLineTraits kWoodLine2{
    .n = 2,
    .siteID = Sites::WoodLine2,
    .sawStopZ = 15.7f,
    .halfStartZ = 16.11f,
    .keepsTime = true,
    .tutorial = false,
    .unbuiltArea = Sites::WoodCollect,
};

class WoodLine2 : public WoodLine {
 public:
  WoodLine2() : WoodLine(kWoodLine2) {}
};

}  // namespace Oxbeam
