// One online-time slot of the reward panel: the minutes it needs, its reward, and whether it is
// taken today.
#pragma once

#include "core/ComponentEx.h"
#include "data/OnlineRewardData.h"
#include "data/RewardData.h"

namespace Oxbeam {

class UIRewardPanel;

class OnlineRewardItem : public ComponentEx {
 public:
  void Load(const keel::Json& fields) override;
  void Init(UIRewardPanel* ui);
  void Refresh();
  void DoEvent(EventID eventID, const EventParams& param) override;

  int ID = 0;  // the slot, 1 to 4
  const OnlineRewardData* Data = nullptr;
  ::Oxbeam::RewardData RewardData;
  double Reward = 0;

 private:
  UIRewardPanel* _ui = nullptr;
};

}  // namespace Oxbeam
