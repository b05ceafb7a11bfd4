// Guide step: sets the game's time scale (1 by default).
#pragma once

#include "engine/bt/Task.h"

namespace Oxbeam {

class SetTimescale : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  float scale = 1;

 protected:
  keel::bt::TaskStatus OnUpdate() override;
};

}  // namespace Oxbeam
