// The diamond offer: a watched advertisement pays 30 diamonds.
#pragma once

#include <memory>

#include "core/UIPanelDatas.h"
#include "rewards/RewardPanelBase.h"

namespace Oxbeam {

// Holds the amount in one constant used by both the shown figure and the credit, so the two cannot
// differ.
class GetDiamondUI : public RewardPanelBase {
 public:
  static constexpr const char* Name = "GetDiamondUI";
  static constexpr int kDiamonds = 30;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;

 private:
  // Credits without any check of its own, so it belongs behind the advertisement callback.
  void Grant();
  std::shared_ptr<GetDiamondUIData> data_;
};

}  // namespace Oxbeam
