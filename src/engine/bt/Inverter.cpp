// One small switch over the child's status.
#include "engine/bt/Inverter.h"

namespace keel::bt {

TaskStatus Inverter::OnUpdate() {
  if (!child_) return TaskStatus::Failure;
  switch (child_->Tick()) {
    case TaskStatus::Running:
      return TaskStatus::Running;
    case TaskStatus::Success:
      return TaskStatus::Failure;
    case TaskStatus::Failure:
      return TaskStatus::Success;
  }
  return TaskStatus::Failure;
}

}  // namespace keel::bt
