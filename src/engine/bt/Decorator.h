// Base of the nodes that change what their one child reports (inverter, repeat, until).
#pragma once

#include <memory>

#include "engine/bt/Task.h"

namespace keel::bt {

class Decorator : public Task {
 public:
  ChildKind Children() const override { return ChildKind::One; }
  // A second child replaces the first (scripts give exactly one; the loader checks).
  void AddChild(std::unique_ptr<Task> child) override;
  void ForEachChild(const std::function<void(Task&)>& visit) override;
  Task* Child() const { return child_.get(); }

 protected:
  void OnAbort() override {
    if (child_) child_->Abort();
  }

  std::unique_ptr<Task> child_;
};

}  // namespace keel::bt
