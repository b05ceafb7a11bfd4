// Steel line 2: its ore, ingot and plate paths; it offers its construction once the ore mine is
// built.
#pragma once

#include "factory/IronLine.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

inline constexpr IronLineTraits kIronLine2{
    .n = 2,
    .siteID = Sites::IronLine2,
    .oreStart = {2.82f, 1.37f, 4.69f},
    .oreEntryZ = 9.57f,
    .smelterZ = 15.79f,
    .ingotStart = {2.11f, 0.2f, 22.16f},
    .ingotY = 0.92f,
    .ingotPressZ = 27.7f,
    .pressBar = 1.367f,
    .plateStart = {2.05f, 0.86f, 27.66f},
    .unbuiltArea = Sites::IronCollect,
};

class IronLine2 : public IronLine {
 public:
  IronLine2() : IronLine(kIronLine2) {}
};

}  // namespace Oxbeam
