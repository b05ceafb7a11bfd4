// One day of the daily reward calendar in the reward panel: its label, its reward and whether it
// is today's slot or already taken.
#pragma once

#include "core/ComponentEx.h"
#include "data/DailyRewardData.h"
#include "data/RewardData.h"

namespace keel {
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class UIRewardPanel;

class DailyRewardItem : public ComponentEx {
 public:
  void Load(const keel::Json& fields) override;
  void Init(UIRewardPanel* ui);
  void Refresh();
  void DoEvent(EventID eventID, const EventParams& param) override;

  int ID = 0;  // the day, 1 to 7
  const DailyRewardData* Data = nullptr;
  ::Oxbeam::RewardData RewardData;
  double Reward = 0;

 private:
  UIRewardPanel* _ui = nullptr;
};

}  // namespace Oxbeam
