// One behaviour tree: its root task, its shared variables and the scene object it runs on.
// It is ticked by hand (tests) or by a BehaviorTreeRunner once per frame, and ends when its
// root reports a result.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bt/Blackboard.h"
#include "engine/bt/Task.h"

namespace keel::bt {

class BehaviorTree {
 public:
  explicit BehaviorTree(std::string name = {}, std::unique_ptr<Task> root = nullptr);
  BehaviorTree(const BehaviorTree&) = delete;
  BehaviorTree& operator=(const BehaviorTree&) = delete;
  // A tree dropped while running stops its running tasks first.
  ~BehaviorTree();

  const std::string& Name() const { return name_; }
  Blackboard& GetBlackboard() { return blackboard_; }
  Task* Root() const { return root_.get(); }
  void SetRoot(std::unique_ptr<Task> root);

  GameObject* Owner() const;
  void SetOwner(GameObject* owner);

  // One tick of the root. Once the root has reported Success or Failure the tree is finished:
  // later ticks run nothing and report that result again. A tree without a root fails.
  TaskStatus Tick();
  bool IsFinished() const { return result_.has_value(); }
  std::optional<TaskStatus> Result() const { return result_; }
  // Ticks that ran the root.
  int Ticks() const { return ticks_; }
  // Stops the running tasks; the tree is left unfinished and would start again on a tick.
  void Abort();
  // Forgets the result so the next tick starts the root again.
  void Restart();

 private:
  std::string name_;
  Blackboard blackboard_;
  std::unique_ptr<Task> root_;
  GameObject* owner_ = nullptr;
  std::shared_ptr<const bool> ownerAlive_;
  std::optional<TaskStatus> result_;
  int ticks_ = 0;
};

}  // namespace keel::bt
