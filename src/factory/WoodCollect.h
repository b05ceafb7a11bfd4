// The wood collection area: workers cut trees, vehicles take the logs to the conveyor.
#pragma once

#include "factory/CollectArea.h"

namespace Oxbeam {

class WoodCollect : public CollectArea {
 public:
  WoodCollect() : CollectArea(kWoodCollect) {}
  // The full crew (at start once the player has bought a first upgrade item).
  void BeginWood() { BeginCrew(); }
};

}  // namespace Oxbeam
