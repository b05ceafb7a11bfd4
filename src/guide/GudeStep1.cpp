// The camera move, then the construction panel through the site taps' own opener; the
// operation is registered for the guide's finger under "GudeStep1" / "OpenBuilding".
#include "guide/GudeStep1.h"

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/OperationRegistry.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "guide/CameraManager.h"

namespace Oxbeam {

void GudeStep1::OpenBuilding() {
  keel::GameObject* site = GetScene().FindIncludingInactive(Sites::WoodCollect);
  keel::GameObject* point = site ? site->Find("CameraPos") : nullptr;
  if (!point) {
    keel::Log::Error(std::string(Sites::WoodCollect) +
                     " has no CameraPos; its construction panel opens where the camera is");
    Arrived();
    return;
  }
  std::shared_ptr<const bool> alive = AliveToken();
  // The camera point is kept as the child's local position, in world coordinates.
  GameEntry::Camera()->Move2Pos(point->GetTransform().LocalPosition(), kViewSize, [this, alive] {
    if (*alive) Arrived();
  });
}

void GudeStep1::Arrived() {
  BuildingManage* taps = BuildingManage::Instance();
  taps->hitname = Sites::WoodCollect;
  taps->isopen = true;
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  if (!BuildingManage::OpenRegistered(SitePanel::Build)) {
    taps->isopen = false;
    keel::Log::Error(std::string("the construction panel of ") + Sites::WoodCollect +
                     " cannot open: no construction panel is registered");
    return;
  }
  GameEntry::GameData()->SetBool(kOpenedFlag, true);
}

KEEL_REGISTER_COMPONENT(GudeStep1);

[[maybe_unused]] static const bool kOpenBuildingRegistered = [] {
  keel::bt::OperationRegistry::Default().Add<GudeStep1>("GudeStep1", "OpenBuilding",
                                                        &GudeStep1::OpenBuilding);
  return true;
}();

}  // namespace Oxbeam
