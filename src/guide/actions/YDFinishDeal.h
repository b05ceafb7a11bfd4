// Guide step: the guide's end for the factory: the tap areas of the first chain's sites and
// the steel collection area are enabled and every site can be tapped from now on.
#pragma once

#include "engine/bt/Task.h"

namespace Oxbeam {

class YDFinishDeal : public keel::bt::Task {
 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
