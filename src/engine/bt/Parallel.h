// Ticks every unfinished child on each tick: fails as soon as one fails (the others are
// stopped), succeeds once every child has succeeded.
#pragma once

#include <vector>

#include "engine/bt/Composite.h"

namespace keel::bt {

class Parallel : public Composite {
 protected:
  void OnStart() override { finished_.assign(children_.size(), false); }
  TaskStatus OnUpdate() override;

 private:
  std::vector<bool> finished_;
};

}  // namespace keel::bt
