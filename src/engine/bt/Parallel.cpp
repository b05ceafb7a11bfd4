// One small switch per child; a failure stops the children still running.
#include "engine/bt/Parallel.h"

namespace keel::bt {

TaskStatus Parallel::OnUpdate() {
  bool running = false;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (finished_[i]) continue;
    switch (children_[i]->Tick()) {
      case TaskStatus::Running:
        running = true;
        break;
      case TaskStatus::Success:
        finished_[i] = true;
        break;
      case TaskStatus::Failure:
        AbortChildren();
        return TaskStatus::Failure;
    }
  }
  return running ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace keel::bt
