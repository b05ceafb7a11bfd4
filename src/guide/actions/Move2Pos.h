// Guide step: the camera glides to look at the target; on arrival an event named by its number
// in onReachEventKey is sent (none when empty). Finishes on arrival.
#pragma once

#include <string>

#include "guide/actions/GuideCameraTask.h"

namespace Oxbeam {

class Move2Pos : public GuideCameraTask {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  std::string onReachEventKey;

 protected:
  void Arrive() override;
};

}  // namespace Oxbeam
