// A tree replaced during its own tick is kept alive until the tick returns.
#include "engine/bt/BehaviorTreeRunner.h"

#include "engine/ComponentRegistry.h"

namespace keel::bt {

void BehaviorTreeRunner::SetTree(std::unique_ptr<BehaviorTree> tree) {
  if (tree) tree->SetOwner(GetGameObject());
  pending_ = std::move(tree);
  hasPending_ = true;
  if (!ticking_) TakePending();
}

void BehaviorTreeRunner::TakePending() {
  if (!hasPending_) return;
  hasPending_ = false;
  std::unique_ptr<BehaviorTree> old = std::move(tree_);
  tree_ = std::move(pending_);
  old.reset();  // stops whatever the old tree still ran
}

bool BehaviorTreeRunner::IsRunning() const {
  const BehaviorTree* tree = hasPending_ ? pending_.get() : tree_.get();
  return tree && !tree->IsFinished();
}

void BehaviorTreeRunner::Update() {
  if (!tree_ || tree_->IsFinished()) return;
  ticking_ = true;
  tree_->Tick();
  ticking_ = false;
  TakePending();
}

void BehaviorTreeRunner::OnDestroy() {
  pending_.reset();
  hasPending_ = false;
  tree_.reset();
}

KEEL_REGISTER_COMPONENT(BehaviorTreeRunner);

}  // namespace keel::bt
