// A research overview row of a site not built yet: its research tip and construction price,
// and for the sites offered for building now the build button (grey while the money is short).
#pragma once

#include "construction/PanelWidgets.h"
#include "core/PoolObj.h"

namespace Oxbeam {

struct BuildingTData;

class LockedItem : public PoolObj {
 public:
  static constexpr const char* PoolName = "LockedItem";

  void Awake() override;
  void OnRecycle() override { buildingData = nullptr; }
  void Init(BuildingTData* site);
  // The price and which button the money allows, again at every RefreshMoney.
  void Refresh();
  void DoEvent(EventID eventID, const EventParams& param) override;
  void builditem();
  void build_hui();

  BuildingTData* buildingData = nullptr;

 private:
  PanelWidgets w_;
};

}  // namespace Oxbeam
