// The camera move, then the site panel through the site taps' own opener; the operations are
// registered for the guide's finger under "GudeStep1" / "OpenBuilding" and "OpenUpgrade".
#include "guide/GudeStep1.h"

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/Bound.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/OperationRegistry.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Opens the timber yard's construction or upgrade panel for the guide once the camera has reached
// the yard. Both operations go through OpenPanel, which starts the camera move and hands Arrived
// over as its callback; without a camera point Arrived runs at once. Arrived shares hitname and
// isopen with the site taps through the BuildingManage instance.
void GudeStep1::OpenBuilding() {
  OpenPanel(SitePanel::Build);
}

void GudeStep1::OpenUpgrade() {
  OpenPanel(SitePanel::Upgrade);
}

void GudeStep1::OpenPanel(SitePanel panel) {
  keel::GameObject* site = GetScene().FindIncludingInactive(Sites::WoodCollect);
  keel::GameObject* point = site ? site->Find("CameraPos") : nullptr;
  if (!point) {
    keel::Log::Error(std::string(Sites::WoodCollect) +
                     " has no CameraPos; its panel opens where the camera is");
    Arrived(panel);
    return;
  }
  // The camera point is kept as the child's local position, in world coordinates.
  GameEntry::Camera()->Move2Pos(point->GetTransform().LocalPosition(), kViewSize,
                                keel::Bound(this, [this, panel] { Arrived(panel); }));
}

void GudeStep1::Arrived(SitePanel panel) {
  BuildingManage* taps = BuildingManage::Instance();
  // The site's name and the open mark are set before the opener runs; when it fails, isopen is put
  // back but hitname stays.
  taps->hitname = Sites::WoodCollect;
  taps->isopen = true;
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  if (!BuildingManage::OpenRegistered(panel)) {
    taps->isopen = false;
    keel::Log::Error(std::string("a panel of ") + Sites::WoodCollect +
                     " cannot open: no such site panel is registered");
    return;
  }
  // Set after a successful opening, so a failed one leaves the flag as it was; the upgrade panel
  // does not touch it.
  if (panel == SitePanel::Build) GameEntry::GameData()->SetBool(kOpenedFlag, true);
}

KEEL_REGISTER_COMPONENT(GudeStep1);

// Initialising this constant is what runs the registration; its value is not read.
[[maybe_unused]] static const bool kOpenBuildingRegistered = [] {
  keel::bt::OperationRegistry& operations = keel::bt::OperationRegistry::Default();
  operations.Add<GudeStep1>("GudeStep1", "OpenBuilding", &GudeStep1::OpenBuilding);
  operations.Add<GudeStep1>("GudeStep1", "OpenUpgrade", &GudeStep1::OpenUpgrade);
  return true;
}();

}  // namespace Oxbeam
