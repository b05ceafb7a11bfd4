// Guide step: the camera stops following; it stays where it is.
#pragma once

#include "engine/bt/Task.h"

namespace Oxbeam {

class CancelCameraFollow : public keel::bt::Task {
 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
