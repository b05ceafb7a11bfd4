// One row of the task panel: the task's text, reward and experience, its progress or its claim
// button, and the go-to button that leads to the site the task is about.
#pragma once

#include <functional>

#include "core/PoolObj.h"
#include "data/TaskData.h"

namespace Oxbeam {

class TaskItemUI : public PoolObj {
 public:
  static constexpr const char* PoolName = "TaskItemUI";

  void Awake() override;
  void OnDestroy() override;
  // Back in the pool: it forgets its task and its panel.
  void OnRecycle() override;
  void Init(const TaskData& task, std::function<void()> onComplete);
  void RefreshUI();
  // Levels change the counts.
  void DoEvent(EventID eventID, const EventParams& param) override;

  void OnClaimClick();
  void OnMoveClick();

  TaskData data;
  std::function<void()> onComplete;

 private:
  int claimListener_ = 0, goListener_ = 0;
};

}  // namespace Oxbeam
