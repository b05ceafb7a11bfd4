// The one child of a decorator.
#include "engine/bt/Decorator.h"

namespace keel::bt {

void Decorator::AddChild(std::unique_ptr<Task> child) {
  if (!child) return;
  child->AttachTo(Tree());
  child_ = std::move(child);
}

void Decorator::ForEachChild(const std::function<void(Task&)>& visit) {
  if (child_) visit(*child_);
}

}  // namespace keel::bt
