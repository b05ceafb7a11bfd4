// Decides when an interstitial advertisement plays: after every third counted task claim and
// when the order panel closes after a finished order (not during the guide), never while the
// shared cool-down runs.
#pragma once

#include <string>

#include "core/ComponentEx.h"

namespace Oxbeam {

class TimeItemManger : public ComponentEx {
 public:
  static constexpr const char* kTaskCondition = "任务数量条件";
  static constexpr const char* kOrderCondition = "完成订单条件";
  static constexpr int kTasksPerInterstitial = 3;
  static constexpr double kCoolDownSeconds = 60;

  void DoEvent(EventID eventID, const EventParams& param) override;
  void PlaycpAd(const std::string& name);

 private:
  void PlayAndCoolDown();
};

}  // namespace Oxbeam
