// One ship type in the ship catalogue: its icon, and either its name and level stars or the
// lock with the player level that unlocks it; tapping it opens the ship panel.
#pragma once

#include "core/PoolObj.h"

namespace Oxbeam {

struct ShipInfoData;

class ShipItem : public PoolObj {
 public:
  static constexpr const char* PoolName = "ShipBg";

  void Awake() override;
  void OnRecycle() override;
  void init(ShipInfoData& info);
  void openShipItemUI();
  // RefreshShipInfo: a type's level rose.
  void DoEvent(EventID eventID, const EventParams& param) override;

  ShipInfoData* shipInfo = nullptr;

 private:
  void ShowStars(int count);
};

}  // namespace Oxbeam
