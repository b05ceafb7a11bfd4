// Runs its child again until it reports the wanted result (Success unless told Failure), then
// succeeds. One child run per tick at most, like Repeat.
#pragma once

#include "engine/bt/Decorator.h"

namespace keel::bt {

class Until : public Decorator {
 public:
  void DeclareFields(TaskFields& fields) override;

  TaskStatus until = TaskStatus::Success;

 protected:
  TaskStatus OnUpdate() override;
};

}  // namespace keel::bt
