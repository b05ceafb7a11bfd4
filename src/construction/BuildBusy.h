// The busy panel of the construction slot: which site's construction or upgrade holds it, how
// long it has left, and its early finish with diamonds.
#pragma once

#include <memory>

#include "construction/BusyPanel.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

struct BuildingTData;

class BuildBusy : public BusyPanel {
 public:
  static constexpr const char* Name = "BuildBusy";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;

  BuildingTData* buildinginfo = nullptr;

 protected:
  bool LoadJob() override;
  bool JobRunning() const override;
  double JobRemaining() const override;
  bool FinishJob() override;

 private:
  std::shared_ptr<BuildBusyData> data_;
};

}  // namespace Oxbeam
