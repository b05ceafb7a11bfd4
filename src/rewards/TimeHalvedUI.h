// The halving offer: a watched advertisement halves every production and work time for ten
// minutes.
#pragma once

#include <memory>

#include "core/UIPanelDatas.h"
#include "rewards/RewardPanelBase.h"

namespace Oxbeam {

class TimeHalvedUI : public RewardPanelBase {
 public:
  static constexpr const char* Name = "TimeHalvedUI";
  // The main screen offers halving again this long after the player left without watching.
  static constexpr float kOfferAgainSeconds = 300;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  // The claim button's action: a view of the halving placement.
  void GetReward();

 private:
  std::shared_ptr<TimeHalvedUIData> data_;
};

}  // namespace Oxbeam
