// Guide step: opens the page that tells the player what a ship order asks and pays.
#pragma once

#include "engine/bt/Task.h"

namespace Oxbeam {

class OpenOrder : public keel::bt::Task {
 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
