// The double-income offer: each watched advertisement adds ten minutes of double income, up to
// thirty; the panel stays open so the player can extend again, and shows the time left.
#pragma once

#include <memory>

#include "core/UIPanelDatas.h"
#include "rewards/RewardPanelBase.h"

namespace keel {
class Image;
}

namespace Oxbeam {

class DoubleRewardUI : public RewardPanelBase {
 public:
  static constexpr const char* Name = "DoubleRewardUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void Update() override;
  void ClearUIComponents() override;

  keel::Image* Progress = nullptr;

 private:
  std::shared_ptr<DoubleRewardUIData> data_;
};

}  // namespace Oxbeam
