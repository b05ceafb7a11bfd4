// Guide step: the game runs at speed (a time scale) from now on, so a wait passes quicker.
#pragma once

#include "engine/bt/Task.h"

namespace Oxbeam {

class ChangeSpeed : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  float speed = 1;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
