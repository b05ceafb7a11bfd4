// One small switch over the current child's status.
#include "engine/bt/Selector.h"

namespace keel::bt {

TaskStatus Selector::OnUpdate() {
  while (current_ < children_.size()) {
    switch (children_[current_]->Tick()) {
      case TaskStatus::Running:
        return TaskStatus::Running;
      case TaskStatus::Success:
        return TaskStatus::Success;
      case TaskStatus::Failure:
        ++current_;
        break;
    }
  }
  return TaskStatus::Failure;
}

}  // namespace keel::bt
