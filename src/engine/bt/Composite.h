// Base of the nodes that run a list of children (sequence, selector, parallel).
#pragma once

#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace keel::bt {

class Composite : public Task {
 public:
  ChildKind Children() const override { return ChildKind::Many; }
  void AddChild(std::unique_ptr<Task> child) override;
  void ForEachChild(const std::function<void(Task&)>& visit) override;
  std::size_t ChildCount() const { return children_.size(); }
  Task& Child(std::size_t index) const { return *children_[index]; }

 protected:
  // An aborted composite stops whichever children are still running.
  void OnAbort() override { AbortChildren(); }
  void AbortChildren();

  std::vector<std::unique_ptr<Task>> children_;
};

}  // namespace keel::bt
