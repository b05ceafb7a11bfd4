// One small switch over the current child's status.
#include "engine/bt/Sequence.h"

namespace keel::bt {

TaskStatus Sequence::OnUpdate() {
  while (current_ < children_.size()) {
    switch (children_[current_]->Tick()) {
      case TaskStatus::Running:
        return TaskStatus::Running;
      case TaskStatus::Failure:
        return TaskStatus::Failure;
      case TaskStatus::Success:
        ++current_;
        break;
    }
  }
  return TaskStatus::Success;
}

}  // namespace keel::bt
