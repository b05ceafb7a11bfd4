// Steel line 1: its ore, ingot and plate paths, and a press marker that runs past the press.
#pragma once

#include "factory/IronLine.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

inline constexpr IronLineTraits kIronLine1{
    .n = 1,
    .siteID = Sites::IronLine1,
    .oreStart = {10.74f, 1.37f, 4.73f},
    .oreEntryZ = 9.5f,
    .smelterZ = 15.61f,
    .ingotStart = {10.13f, 0.27f, 21.92f},
    .ingotY = 0.79f,
    .ingotPressZ = 27.59f,
    .pressBar = 2.734f,
    .plateStart = {10.14f, 0.854f, 27.66f},
    .unbuiltArea = nullptr,
};

class IronLine1 : public IronLine {
 public:
  IronLine1() : IronLine(kIronLine1) {}
};

}  // namespace Oxbeam
