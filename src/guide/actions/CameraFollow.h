// Guide step: the camera follows the target (with needMove, after gliding to it first).
// Finishes once following has begun.
#pragma once

#include "guide/actions/GuideCameraTask.h"

namespace Oxbeam {

class CameraFollow : public GuideCameraTask {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  bool needMove = true;

 protected:
  bool Moves() const override { return needMove; }
  void Arrive() override;
};

}  // namespace Oxbeam
