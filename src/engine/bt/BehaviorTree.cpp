// Ticking the root and keeping the result.
#include "engine/bt/BehaviorTree.h"

#include "engine/GameObject.h"

namespace keel::bt {

// Ticks a root task until it stops reporting Running, then repeats the stored result until Restart
// or SetRoot clears it. Replacing the root or destroying the tree aborts the old root first.
BehaviorTree::BehaviorTree(std::string name, std::unique_ptr<Task> root) : name_(std::move(name)) {
  SetRoot(std::move(root));
}

BehaviorTree::~BehaviorTree() {
  Abort();
}

void BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
  if (root_) root_->Abort();
  root_ = std::move(root);
  if (root_) root_->AttachTo(this);
  result_.reset();
}

GameObject* BehaviorTree::Owner() const {
  // The shared flag is checked first, so a destroyed owner reads as null.
  return ownerAlive_ && *ownerAlive_ ? owner_ : nullptr;
}

void BehaviorTree::SetOwner(GameObject* owner) {
  owner_ = owner;
  ownerAlive_ = owner ? owner->AliveToken() : nullptr;
}

TaskStatus BehaviorTree::Tick() {
  if (result_) return *result_;
  // Stores Failure without counting a tick.
  if (!root_) return *(result_ = TaskStatus::Failure);
  ++ticks_;
  TaskStatus status = root_->Tick();
  if (status != TaskStatus::Running) result_ = status;
  return status;
}

void BehaviorTree::Abort() {
  if (root_) root_->Abort();
}

void BehaviorTree::Restart() {
  Abort();
  result_.reset();
}

}  // namespace keel::bt
