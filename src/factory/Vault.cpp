// The vault watches its own record every frame; saved values are read fresh each time.
#include "factory/Vault.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/BuildingBase.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Drives the vault from its saved record: each frame it ends an upgrade whose time is up, opens
// the tap boxes when the guide flag allows, and then sets the markers. FinishUpgrade can also be
// called from outside, and both routes rely on the record's upgrading flag to decide whether there
// is anything to end. The class is no BuildingBase, but borrows its static helpers for task tips,
// research conditions and facing the camera. Load must come before Awake, which resolves the paths
// it stores.
void Vault::Load(const keel::Json& fields) {
  upingPath_ = keel::JsonString(fields, "uping", upingPath_);
  upPath_ = keel::JsonString(fields, "up", upPath_);
  jdPath_ = keel::JsonString(fields, "jd", jdPath_);
  remainPath_ = keel::JsonString(fields, "RemainTime", remainPath_);
  upTxPath_ = keel::JsonString(fields, "upTx", upTxPath_);
}

void Vault::Awake() {
  ComponentEx::Awake();
  keel::GameObject* self = GetGameObject();
  uping = SceneRef::Resolve(self, upingPath_);
  up = SceneRef::Resolve(self, upPath_);
  jd = SceneRef::Get<keel::Image>(self, jdPath_);
  RemainTime = SceneRef::Get<keel::Text>(self, remainPath_);
  upTx = SceneRef::Get<keel::Effect>(self, upTxPath_);
  tapBoxes_ = self->GetComponents<keel::BoxCollider>();
  building = GameEntry::Data() ? GameEntry::Data()->GetBuildingTData(Sites::Vault) : nullptr;
}

// The upgrade is ended before the markers are drawn, so they show the new level's state in the
// same frame. Tap boxes are only switched on here, never off.
void Vault::Update() {
  if (building && building->Upgradeing() && building->RemainUpgradeTime() <= 0) FinishUpgrade();
  // Before the tutorial ends the vault cannot be tapped, like every other site.
  if (GameEntry::GameData()->GetBool(GuideFlags::AllTapAreasUnlocked, false))
    for (keel::BoxCollider* box : tapBoxes_) box->SetEnabled(true);
  if (building) Markers();
}

void Vault::FinishUpgrade() {
  // The flag is cleared further down, so a second call for the same upgrade stops here and cannot
  // raise the level twice.
  if (!building || !building->Upgradeing()) {
    keel::Log::Warning(std::string(Sites::Vault) + ": no level upgrade to finish");
    return;
  }
  DataManager* data = GameEntry::Data();
  // Fetched before the level changes and RefreshTask goes out, so the closing tip compares the new
  // level with the target that stood when the upgrade ended.
  int target = BuildingBase::TaskTarget(Sites::Vault);
  building->SetUpgradeing(false);
  data->SetbuildingNum(1);
  int level = building->CurrentLv() + 1;
  building->SetCurrentLv(level);
  GameEntry::Audio()->PlaySound("TX_Sn_LevelUp");
  // The limit of level L is entry L - 1; a level the table does not reach keeps the old limit.
  const std::vector<float>& limits = building->Capacity;
  // Going from level 2 to 3 reads limits[2], which needs three entries. Testing level >= 1 first
  // keeps a negative number from turning into a huge unsigned index.
  if (level >= 1 && static_cast<std::size_t>(level) <= limits.size())
    data->SetMoneyLimit(limits[static_cast<std::size_t>(level - 1)]);
  else
    keel::Log::Error(std::string(Sites::Vault) + "的Capacity没有第" + std::to_string(level - 1) +
                     "项");
  if (upTx) upTx->Play();
  // Sent after the level and the limit are stored, so listeners that read them get the new values.
  for (EventID e : {EventID::BuildingUpFinish, EventID::RefreshMoney,
                    EventID::RefreshBuildingItemUI, EventID::RefreshTask})
    GameEntry::Event()->Send(e);
  BuildingBase::TipIfTaskDone(target, level);
}

bool Vault::DealRelyData(const std::string& text) {
  return BuildingBase::DealRelyData(text);
}

bool Vault::TapAreaEnabled() const {
  for (keel::BoxCollider* box : tapBoxes_)
    if (box->Enabled()) return true;
  return false;
}

// Needs a non-null building, which Update checks before calling Markers. At level 2 the price is
// UpPrice[1] but the condition is Relyon[2]: prices are indexed by the level being left,
// conditions by the level being reached. That is why the two bounds checks differ, and a table
// that is too short simply means no upgrade.
bool Vault::CanUpgrade() const {
  int level = building->CurrentLv();
  if (level < 1 || static_cast<std::size_t>(level) > building->UpPrice.size()) return false;
  if (GameEntry::Data()->Money() < building->UpPrice[static_cast<std::size_t>(level - 1)])
    return false;
  if (!GameEntry::GameData()->GetBool(GuideFlags::PlayerFinishedTask, false)) return false;
  if (static_cast<std::size_t>(level) >= building->Relyon.size()) return false;
  return DealRelyData(building->Relyon[static_cast<std::size_t>(level)]);
}

void Vault::Markers() {
  if (building->Upgradeing()) {
    if (uping) {
      uping->SetActive(true);
      BuildingBase::FaceCamera(uping);
    }
    if (up) up->SetActive(false);
    double remain = building->RemainUpgradeTime();
    float total = building->UpTime();
    // The fill is the share of time still left, so the bar empties: 30 s left of 120 s gives 0.25.
    // A total of zero gives an empty bar instead of a division by zero.
    if (jd) jd->SetFillAmount(total > 0 ? static_cast<float>(remain / total) : 0.0f);
    if (RemainTime) RemainTime->SetText(Util::Time2String(remain));
    return;
  }
  // The top level is ruled out first, so CanUpgrade is not asked there.
  bool can = building->CurrentLv() != building->MaxLv() && CanUpgrade();
  if (up) {
    up->SetActive(can);
    if (can) BuildingBase::FaceCamera(up);
  }
  if (uping) uping->SetActive(false);
}

void Vault::Facts(keel::Json& out) const {
  out["tapArea"] = TapAreaEnabled();
  if (!building) return;
  out["level"] = building->CurrentLv();
  out["upgrading"] = building->Upgradeing();
}

KEEL_REGISTER_COMPONENT(Vault);

}  // namespace Oxbeam
