// Children bookkeeping shared by the composites.
#include "engine/bt/Composite.h"

namespace keel::bt {

// Takes ownership of each child, handing it the parent's tree before storing it last, so visits
// and aborts run in insertion order.
void Composite::AddChild(std::unique_ptr<Task> child) {
  if (!child) return;
  child->AttachTo(Tree());
  children_.push_back(std::move(child));
}

void Composite::ForEachChild(const std::function<void(Task&)>& visit) {
  for (const auto& child : children_) visit(*child);
}

void Composite::AbortChildren() {
  for (const auto& child : children_) child->Abort();
}

}  // namespace keel::bt
