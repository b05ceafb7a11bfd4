// Taps follow the pointer's press and release; the camera move and the panel come from the
// guide's camera control and the panel manager.
#include "factory/BuildingManage.h"

#include <array>

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/UISystem.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"

namespace Oxbeam {
namespace {
// Turns a press and release at one spot into a camera move and then a panel. The press stores the
// position and the name of the object hit; the release checks for a tap, sorts the name into vault
// or site, and sets isopen to shut out further taps. Once the camera arrives, OpenPanel runs the
// opener registered in this table. The table is a function-local static, so registrations during
// static initialization find it built whatever the order of source files.
std::array<std::function<void()>, 3>& Openers() {
  static std::array<std::function<void()>, 3> openers;
  return openers;
}
const char* PanelName(SitePanel panel) {
  switch (panel) {
    case SitePanel::Build:
      return "BuildUI";
    case SitePanel::Upgrade:
      return "BuildingUpgradeUI";
    case SitePanel::Vault:
      return "VaultUI";
  }
  return "";
}
}  // namespace

bool BuildingManage::SetPanelOpener(SitePanel panel, std::function<void()> open) {
  // The enum value is the array index, so a further panel needs a larger array too. A second
  // registration replaces the first.
  Openers()[static_cast<int>(panel)] = std::move(open);
  return true;
}

bool BuildingManage::OpenRegistered(SitePanel panel) {
  const std::function<void()>& open = Openers()[static_cast<int>(Served(panel))];
  if (!open) return false;
  open();
  return true;
}

std::string BuildingManage::PanelSite() {
  UIBuildingMange* jump = UIBuildingMange::Instance();
  if (jump && jump->ismoveTo) return jump->BuildingName;
  BuildingManage* taps = Instance();
  return taps ? taps->hitname : std::string();
}

SitePanel BuildingManage::PanelFor(const std::string& site) {
  if (site == Sites::Vault) return SitePanel::Vault;
  const BuildingTData* record = GameEntry::Data()->GetBuildingTData(site);
  return record && record->CurrentLv() > 0 ? SitePanel::Upgrade : SitePanel::Build;
}

SitePanel BuildingManage::Served(SitePanel asked) {
  std::string site = PanelSite();
  if (asked == SitePanel::Vault || site == Sites::Vault) return asked;
  const BuildingTData* record = GameEntry::Data()->GetBuildingTData(site);
  if (!record) return asked;  // the panel logs the unknown site itself
  SitePanel fits = PanelFor(site);
  if (fits != asked)
    keel::Log::Warning(site + "的等级是" + std::to_string(record->CurrentLv()) + "," +
                       PanelName(asked) + "不能显示它,改为打开" + PanelName(fits));
  return fits;
}

std::function<void()> BuildingManage::PanelOpener(SitePanel panel) {
  return Openers()[static_cast<int>(panel)];
}

void BuildingManage::Update() {
  keel::Input& input = GetEngine().GetInput();
  // Press comes before release, so a click that starts and ends within one frame still has its
  // target when Release reads it.
  if (input.GetPointerDown()) Press(input.Position());
  if (input.GetPointerUp()) Release(input.Position());
}

void BuildingManage::Press(keel::Vec2 at) {
  if (!isopen) hitname.clear();
  Trans1 = {at.x, at.y, 0};
  // The position is already stored, so a release after a press on the UI may still pass IsTap;
  // with no panel open, the emptied name stops it.
  if (GetEngine().GetUI().IsPointerOverUI()) return;
  keel::Camera* camera = keel::Camera::Main(GetScene());
  keel::RaycastHit hit;
  if (camera && keel::Physics::RaycastFromCamera(*camera, at, &hit)) hitname = hit.object->Name();
}

// A mouse holds still for a tap; a finger moves a little, so for touch input anything below
// the touch camera's drag threshold is a tap (the camera does not pan that far either).
bool BuildingManage::IsTap() const {
  float limit = kMouseTapPixels;
  if (GetEngine().GetInput().Kind() == keel::PointerKind::Touch) {
    keel::TouchCamera* touch =
        GameEntry::Camera() ? GameEntry::Camera()->GetCameraTouch() : nullptr;
    limit = touch ? touch->dragThreshold : 12.0f;
  }
  // The limit itself is excluded: a mouse that moved 0.4 pixels tapped, one that moved 0.5 did
  // not.
  return keel::Vec3::Distance(Trans1, Trans2) < limit;
}

bool BuildingManage::CameraGliding() {
  CameraManager* camera = GameEntry::Camera();
  return camera && camera->IsMoving();
}

void BuildingManage::Release(keel::Vec2 at) {
  Trans2 = {at.x, at.y, 0};
  if (!IsTap() || isopen || CameraGliding()) return;
  if (hitname == Sites::Vault) {
    OpenVault();
    return;
  }
  if (hitname.empty()) return;
  bool isSite = false;
  for (const BuildingTData& row : GameEntry::Data()->GetAllBuildingTData())
    if (row.ID == hitname) isSite = true;
  if (isSite && GameEntry::GameData()->GetBool(GuideFlags::AllTapAreasUnlocked, false))
    OpenSite(hitname);
}

void BuildingManage::OpenVault() {
  isopen = true;
  keel::Log::Info("打开了金库");
  GameEntry::Camera()->Move2Pos(kVaultCamera, kSiteViewSize,
                                keel::Bound(this, [this] { OpenPanel(SitePanel::Vault); }));
}

void BuildingManage::OpenSite(const std::string& siteID) {
  keel::Log::Info("打开了" + siteID);
  isopen = true;
  // One choice, from the site the panel will show (the one its level is read from).
  SitePanel panel = PanelFor(PanelSite());
  keel::GameObject* object = GetScene().FindIncludingInactive(siteID);
  keel::GameObject* point = object ? object->Find("CameraPos") : nullptr;
  if (!point) {
    keel::Log::Error(siteID + " has no CameraPos; the camera stays where it is");
    OpenPanel(panel);
    return;
  }
  // The camera point is kept as the child's local position, in world coordinates.
  GameEntry::Camera()->Move2Pos(point->GetTransform().LocalPosition(), kSiteViewSize,
                                keel::Bound(this, [this, panel] { OpenPanel(panel); }));
}

void BuildingManage::OpenPanel(SitePanel panel) {
  // The site may have changed during the glide (a construction ended).
  panel = Served(panel);
  const std::function<void()>& open = Openers()[static_cast<int>(panel)];
  if (!open) {
    keel::Log::Info(std::string("no ") + PanelName(panel) + " panel yet for " + hitname);
    isopen = false;
    return;
  }
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  open();
}

KEEL_REGISTER_COMPONENT(BuildingManage);

}  // namespace Oxbeam
