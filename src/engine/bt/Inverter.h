// Reports Success for its child's Failure and Failure for its Success.
#pragma once

#include "engine/bt/Decorator.h"

namespace keel::bt {

class Inverter : public Decorator {
 protected:
  TaskStatus OnUpdate() override;
};

}  // namespace keel::bt
