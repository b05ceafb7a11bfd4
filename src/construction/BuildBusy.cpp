// The job is the one the construction slot names; its early finish is the one the construction
// and upgrade panels offer.
#include "construction/BuildBusy.h"

#include "construction/UpgradeRules.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Log.h"

namespace Oxbeam {

void BuildBusy::OnInit(std::shared_ptr<UIPanelData> uiData) {
  BusyPanel::OnInit(uiData);
  data_ = BindData<BuildBusyData>(uiData);
}

bool BuildBusy::LoadJob() {
  std::string holder = GameEntry::Data()->buildingID();
  buildinginfo = GameEntry::Data()->GetBuildingData(holder);
  if (!buildinginfo) {
    keel::Log::Error("BuildBusy: the construction slot names no site (" + holder + ")");
    return false;
  }
  ShowJob(buildinginfo->IconName, buildinginfo->ID, buildinginfo->building() ? "建造中" : "升级中");
  return true;
}

bool BuildBusy::JobRunning() const {
  return UpgradeRules::JobRunning(buildinginfo->ID);
}

double BuildBusy::JobRemaining() const {
  return UpgradeRules::JobRemaining(buildinginfo->ID);
}

bool BuildBusy::FinishJob() {
  return UpgradeRules::FinishEarly(buildinginfo->ID) != UpgradeRules::Finish::Short;
}

}  // namespace Oxbeam
