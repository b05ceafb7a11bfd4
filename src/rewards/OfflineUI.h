// Offline earnings: a tenth of what the sites would have earned while the player was away,
// taken plainly (within the money limit) or doubled for a watched advertisement (beyond it).
#pragma once

#include <memory>

#include "core/UIPanelDatas.h"
#include "rewards/RewardPanelBase.h"

namespace Oxbeam {

class OfflineUI : public RewardPanelBase {
 public:
  static constexpr const char* Name = "OfflineUI";
  // Longer absences than this are paid for.
  static constexpr double kMinSeconds = 600;
  // The bar is full at two hours away (longer absences still pay in full).
  static constexpr double kFullBarSeconds = 7200;

  // The offline amount for an income per minute and seconds away, made whole (halves to even).
  static double Amount(double minuteGains, double offSeconds);
  // The loading panel's check: the feature is unlocked and the absence is long enough.
  static bool ShouldOffer();

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;

  // The amount computed at opening.
  double num = 0;

 private:
  void TakePlain();
  // The grant of a completed view.
  void TakeDoubled();
  std::shared_ptr<OfflineUIData> data_;
};

}  // namespace Oxbeam
