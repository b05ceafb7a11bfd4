// Runs its child again each time it finishes, count times (-1: for ever). A child that
// finishes at once runs once per tick, so a repeat never spins inside one tick.
#pragma once

#include "engine/bt/Decorator.h"

namespace keel::bt {

class Repeat : public Decorator {
 public:
  void DeclareFields(TaskFields& fields) override;

  int count = -1;
  // A failing child ends the repeat with Failure instead of counting as a run.
  bool endOnFailure = false;

 protected:
  void OnStart() override { done_ = 0; }
  TaskStatus OnUpdate() override;

 private:
  int done_ = 0;
};

}  // namespace keel::bt
