// Tries its children in order: succeeds at the first success, fails when all have failed.
// A guard reads as a selector: "the step is done already" first, the step itself second.
#pragma once

#include "engine/bt/Composite.h"

namespace keel::bt {

class Selector : public Composite {
 protected:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override;

 private:
  std::size_t current_ = 0;
};

}  // namespace keel::bt
