// Runs one behaviour tree on the object it is attached to: one tick per frame, until the tree
// reports its result. A tree handed over while another runs replaces it (the old one is
// stopped), also from inside a tick of the old one.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/bt/BehaviorTree.h"

namespace keel::bt {

class BehaviorTreeRunner : public Component {
 public:
  // The tree starts at the next frame; it runs on this component's object.
  void SetTree(std::unique_ptr<BehaviorTree> tree);
  BehaviorTree* Tree() const { return tree_.get(); }
  // A tree is set and has not finished.
  bool IsRunning() const;

  void Update() override;
  void OnDestroy() override;

 private:
  void TakePending();

  std::unique_ptr<BehaviorTree> tree_;
  std::unique_ptr<BehaviorTree> pending_;
  bool hasPending_ = false;
  bool ticking_ = false;
};

}  // namespace keel::bt
