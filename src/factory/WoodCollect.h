// The wood collection area: the site watcher and the crew's entry points.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class WoodCollect : public BuildingBase {
 public:
  // The tutorial crew (the wood chain cascade calls it); the workers come with the agents.
  void GuideCreate() {}
};

}  // namespace Oxbeam
