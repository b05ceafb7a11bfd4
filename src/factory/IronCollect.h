// The steel collection area: workers dig ore, vehicles take it to the conveyor.
#pragma once

#include "factory/CollectArea.h"

namespace Oxbeam {

class IronCollect : public CollectArea {
 public:
  IronCollect() : CollectArea(kIronCollect) {}
  // The full crew (at start, and on the steel chain cascade's BeginIron).
  void BeginIron() { BeginCrew(); }
  void playDigAudio() { playCutAudio(); }
};

}  // namespace Oxbeam
