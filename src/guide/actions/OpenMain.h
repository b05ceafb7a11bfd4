// Guide step: opens the main screen (the guide opens it for a new player).
#pragma once

#include "engine/bt/Task.h"

namespace Oxbeam {

class OpenMain : public keel::bt::Task {
 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
