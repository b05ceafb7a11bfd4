// The busy panel of the construction slot: which site's construction or upgrade holds it, how
// long it has left, and its early finish with diamonds.
#pragma once

#include <memory>
#include <string>

#include "construction/SitePanelBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

struct BuildingTData;

class BuildBusy : public SitePanelBase {
 public:
  static constexpr const char* Name = "BuildBusy";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;
  // The job's price and time; the panel closes itself once the job is over.
  void Update() override;

  void Finish();

  BuildingTData* buildinginfo = nullptr;

 private:
  std::shared_ptr<BuildBusyData> data_;
  keel::Text* price_ = nullptr;
  keel::Text* time_ = nullptr;
};

}  // namespace Oxbeam
