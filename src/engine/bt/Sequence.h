// Runs its children in order: fails at the first failure, succeeds when all have succeeded.
// Children that finish at once let the next one run in the same tick.
#pragma once

#include "engine/bt/Composite.h"

namespace keel::bt {

class Sequence : public Composite {
 protected:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override;

 private:
  std::size_t current_ = 0;
};

}  // namespace keel::bt
