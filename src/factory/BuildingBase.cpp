// The watcher runs on every site every frame. Saved values are read fresh each time (another
// panel or a cascade may have changed them since the last frame); only the scene objects and
// the records, which live for the whole run, are looked up once.
#include "factory/BuildingBase.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "data/TaskData.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"
#include "factory/WoodCollect.h"

namespace Oxbeam {

// Keeps one building site's markers, looks and tap boxes in step with its saved record, and ends a
// construction or upgrade when its time has run out. Load reads the object paths, Awake resolves
// them and finds the record by the object's name, and Start finds the neighbouring lines; Update
// then does the work, and nothing at all without a record. The two finish methods change the
// record and announce it by events, and some constructions also raise the levels of a whole chain
// of other sites.
void BuildingBase::Load(const keel::Json& fields) {
  upingPath_ = keel::JsonString(fields, "uping", upingPath_);
  upPath_ = keel::JsonString(fields, "up", upPath_);
  jdPath_ = keel::JsonString(fields, "jd", jdPath_);
  remainPath_ = keel::JsonString(fields, "RemainTime", remainPath_);
  upTxPaths_ = SceneRef::Paths(fields, "upTx");
}

void BuildingBase::Awake() {
  ComponentEx::Awake();
  keel::GameObject* self = GetGameObject();
  // Child order matters: the first child is the look shown before level 1, the second the look
  // from level 1 on.
  lv0 = self->GetChild(0);
  lv1 = self->GetChild(1);
  // The object's name is the record's key, so renaming the object in the scene cuts the site off
  // from its saved state.
  B = GameEntry::Data() ? GameEntry::Data()->GetBuildingTData(self->Name()) : nullptr;
  uping = SceneRef::Resolve(self, upingPath_);
  up = SceneRef::Resolve(self, upPath_);
  jd = SceneRef::Get<keel::Image>(self, jdPath_);
  RemainTime = SceneRef::Get<keel::Text>(self, remainPath_);
  upTx.clear();
  // Paths without an effect are left out, so PlayUpTx needs no null check.
  for (const std::string& path : upTxPaths_)
    if (auto* fx = SceneRef::Get<keel::Effect>(self, path)) upTx.push_back(fx);
  tapBoxes_ = self->GetComponents<keel::BoxCollider>();
  isIronCollect_ = self->Name() == Sites::IronCollect;
}

// The first lines are needed as records, for their level, and the second lines as scene
// components, for their tap boxes: LooksAndTapAreas opens a second line once the first has a
// level.
void BuildingBase::Start() {
  if (DataManager* data = GameEntry::Data()) {
    woodLine1_ = data->GetBuildingTData(Sites::WoodLine1);
    ironLine1_ = data->GetBuildingTData(Sites::IronLine1);
  }
  woodLine2_ = Site(Sites::WoodLine2);
  ironLine2_ = Site(Sites::IronLine2);
}

const std::string& BuildingBase::ID() const {
  return GetGameObject()->Name();
}

// Looks only at the scene's root objects and skips destroyed ones. Null is a normal result that
// callers have to check.
BuildingBase* BuildingBase::Site(const std::string& siteID) const {
  for (const auto& root : GetScene().Roots())
    if (root->Name() == siteID && !root->IsDestroyed())
      if (auto* site = root->GetComponent<BuildingBase>()) return site;
  return nullptr;
}

// The event carries a site's name as its first parameter, and only the site of that name responds.
void BuildingBase::DoEvent(EventID eventID, const EventParams& param) {
  if (eventID == EventID::PlayUpTx && ParamText(param, 0) == ID()) PlayUpTx();
}

// The tap area is reported even for a site without a record; the other facts are then left out.
void BuildingBase::Facts(keel::Json& out) const {
  out["tapArea"] = TapAreaEnabled();
  if (!B) return;
  out["level"] = B->CurrentLv();
  out["building"] = B->building();
  out["upgrading"] = B->Upgradeing();
}

void BuildingBase::PlayUpTx() {
  for (keel::Effect* fx : upTx) fx->Play();
}

void BuildingBase::SetTapArea(bool enabled) {
  for (keel::BoxCollider* box : tapBoxes_) box->SetEnabled(enabled);
}

// One enabled box is enough; a site with no boxes reports false.
bool BuildingBase::TapAreaEnabled() const {
  for (keel::BoxCollider* box : tapBoxes_)
    if (box->Enabled()) return true;
  return false;
}

// ---- the watch -------------------------------------------------------------------------------

void BuildingBase::Update() {
  if (!B) return;
  Markers();
  LooksAndTapAreas();
  // Runs after the displays, so this site's new level shows in its look from the next frame on.
  // The finish methods clear the flag tested here, which is what makes each job end once.
  if (B->building() && B->RemainTime() <= 0) FinishBuilding();
  if (B->Upgradeing() && B->RemainUpgradeTime() <= 0) FinishUpgrade();
}

// The marker must not be null; without a main camera it keeps its present turn.
void BuildingBase::FaceCamera(keel::GameObject* marker) {
  if (keel::Camera* camera = keel::Camera::Main(*marker->GetScene())) {
    // Looking along the camera's forward with its up is the camera's own turn.
    marker->GetTransform().SetRotation(camera->GetTransform().Rotation());
  }
}

bool BuildingBase::CanUpgrade() const {
  int level = B->CurrentLv();
  // The top level is ruled out first, as there is no further step to pay for.
  if (level == B->MaxLv() || !B->UpgradCan()) return false;
  if (GameEntry::Data()->Money() < B->UpFee()) return false;
  // The requirement for the next step stands at the current level's index: level 2 reads
  // Relyon[2], so the list needs at least three entries. A missing entry means no upgrade.
  if (level < 0 || level >= static_cast<int>(B->Relyon.size())) return false;
  return DealRelyData(B->Relyon[level]);
}

void BuildingBase::Markers() {
  // If both flags were set, the upgrade's time would be the one shown.
  bool upgrading = B->Upgradeing();
  if (upgrading || B->building()) {
    if (uping) {
      uping->SetActive(true);
      FaceCamera(uping);
    }
    if (up) up->SetActive(false);
    // A job past its time (it ends below, this frame) shows 0 left, however long ago it ended.
    double remain = std::max(0.0, upgrading ? B->RemainUpgradeTime() : B->RemainTime());
    float total = B->UpTime();
    // The bar shows the share still left, so it empties: 30 of 120 seconds gives 0.25. A job
    // without a duration gives 0 instead of a division by zero.
    if (jd) jd->SetFillAmount(total > 0 ? static_cast<float>(remain / total) : 0.0f);
    if (RemainTime) RemainTime->SetText(Util::Time2String(remain));
    return;
  }
  bool can = CanUpgrade();
  if (up) {
    up->SetActive(can);
    if (can) FaceCamera(up);
  }
  if (uping) uping->SetActive(false);
}

// Only ever turns tap boxes on; nothing here closes them again.
void BuildingBase::LooksAndTapAreas() {
  bool unlocked = GameEntry::GameData()->GetBool(GuideFlags::AllTapAreasUnlocked, false);
  // Stands before the level check because this site must be tappable at level 0 once the flag is
  // set, while the others wait for a level of their own.
  if (unlocked && isIronCollect_) SetTapArea(true);
  if (B->CurrentLv() <= 0) return;
  if (lv0) lv0->SetActive(false);
  if (lv1) lv1->SetActive(true);
  if (unlocked) SetTapArea(true);
  // Done by each site that has a level, since the second line at level 0 returns above and can't
  // open itself.
  if (unlocked && woodLine2_ && woodLine1_ && woodLine1_->CurrentLv() > 0)
    woodLine2_->SetTapArea(true);
  // Unlike the wood line, this one doesn't wait for the unlock flag.
  if (ironLine2_ && ironLine1_ && ironLine1_->CurrentLv() > 0) ironLine2_->SetTapArea(true);
}

// ---- construction and upgrade ends -----------------------------------------------------------

bool BuildingBase::DealRelyData(const std::string& text) {
  // The text "null" stands for no requirement.
  if (text == "null") return true;
  // The research id is the part between the first and second star: "1*20*5" is cut to "20*5" and
  // then to "20". A text without a star counts as a requirement not met.
  std::size_t star = text.find('*');
  if (star == std::string::npos) return false;
  std::string id = text.substr(star + 1);
  std::size_t next = id.find('*');
  if (next != std::string::npos) id = id.substr(0, next);
  return GameEntry::Data()->GetOneReserchItem(id).Studyed();
}

// The level the current task stage asks of the site; a save without a stage counts as stage 1.
int BuildingBase::TaskTarget(const std::string& siteID) {
  int stage = GameEntry::GameData()->GetInt(UserData::TaskStage, 1);
  return GameEntry::Data()->GetTaskBuildingIetmData(siteID, stage).NeedCount;
}

void BuildingBase::TipIfTaskDone(int target, int level) {
  // Only an exact match gives the tip: a target of 3 is reported on reaching level 3, not again at
  // 4.
  if (target == level && GameEntry::GameData()->GetBool(GuideFlags::AllTapAreasUnlocked, false))
    GameEntry::Tips()->ShowTips("完成任务");
}

void BuildingBase::WoodChainCascade() {
  DataManager* data = GameEntry::Data();
  EventManager* bus = GameEntry::Event();
  GameEntry::Audio()->PlaySound("TX_Sn_SceneUnlock");
  // Levels are raised for the whole chain before the first effect event goes out, so no listener
  // sees a chain half raised.
  for (const char* id : Sites::WoodChain)
    if (BuildingTData* site = data->GetBuildingTData(id)) site->SetCurrentLv(site->CurrentLv() + 1);
  for (const char* id : Sites::WoodChain) bus->Send(EventID::PlayUpTx, {std::string(id)});
  if (BuildingBase* line2 = Site(Sites::WoodLine2); line2 && line2->lv0)
    line2->lv0->SetActive(true);
  if (BuildingBase* area = Site(Sites::WoodCollect))
    if (auto* wood = dynamic_cast<WoodCollect*>(area)) wood->GuideCreate();
  bus->Send(EventID::RefreshMoney);
}

void BuildingBase::SteelChainCascade() {
  DataManager* data = GameEntry::Data();
  EventManager* bus = GameEntry::Event();
  data->SetBuildLV(data->BuildLV() + 1);
  // IronCollect is missing from this loop because FinishBuilding has already raised it; including
  // it would raise it twice.
  for (const char* id : {Sites::IronSort, Sites::IronLine1, Sites::IronTransport}) {
    if (BuildingTData* site = data->GetBuildingTData(id)) site->SetCurrentLv(site->CurrentLv() + 1);
    if (BuildingBase* site = Site(id)) site->SetTapArea(true);
  }
  if (BuildingBase* line2 = Site(Sites::IronLine2)) {
    line2->SetTapArea(true);
    if (line2->lv0) line2->lv0->SetActive(true);
  }
  // Sent once the levels and tap boxes are set, so listeners find the iron chain open.
  bus->Send(EventID::BeginIron);
  bus->Send(EventID::RefreshMoney);
  for (const char* id :
       {Sites::IronCollect, Sites::IronSort, Sites::IronLine1, Sites::IronTransport})
    bus->Send(EventID::PlayUpTx, {std::string(id)});
}

// Ends a construction. A call with none running only logs a warning, so levels can't be raised by
// accident.
void BuildingBase::FinishBuilding() {
  if (!B || !B->building()) {
    keel::Log::Warning(ID() + ": no construction to finish");
    return;
  }
  DataManager* data = GameEntry::Data();
  EventManager* bus = GameEntry::Event();
  // Read before levels change and events go out, so the tip at the end is judged by the task stage
  // in force when the job ended, whatever listeners do.
  int target = TaskTarget(ID());
  BuildingTData* woodArea = data->GetBuildingTData(Sites::WoodCollect);
  // Whichever site is finished, a wood area still at level 0 sets off the wood chain.
  if (woodArea && woodArea->CurrentLv() == 0) WoodChainCascade();
  const std::string& id = ID();
  // Only these three sites gain a level of their own here; for any other site this step changes
  // nothing.
  if (id == Sites::WoodLine2 || id == Sites::IronLine2 || id == Sites::IronCollect) {
    GameEntry::Audio()->PlaySound("TX_Sn_SceneUnlock");
    B->SetCurrentLv(B->CurrentLv() + 1);
    bus->Send(EventID::PlayUpTx, {id});
    if (id == Sites::IronCollect) SteelChainCascade();
  }
  // The flags change before the general refresh events below, so panels that redraw on them read a
  // finished site. The events of the cascades have gone out earlier, while building() was still
  // true.
  B->Setbuilding(false);
  B->SetbuildFinish(true);
  data->SetbuildingNum(1);
  for (EventID e : {EventID::BuildFinish, EventID::RefreshMoney, EventID::RefreshBuildingUI,
                    EventID::RefreshTask, EventID::RefreshStudyUI})
    bus->Send(e);
  TipIfTaskDone(target, B->CurrentLv());
}

// Ends a level upgrade. In contrast to a construction, it raises this site alone, by one level,
// and starts no cascade.
void BuildingBase::FinishUpgrade() {
  if (!B || !B->Upgradeing()) {
    keel::Log::Warning(ID() + ": no level upgrade to finish");
    return;
  }
  DataManager* data = GameEntry::Data();
  EventManager* bus = GameEntry::Event();
  // Taken before the level and the events, as in FinishBuilding.
  int target = TaskTarget(ID());
  B->SetUpgradeing(false);
  data->SetbuildingNum(1);
  B->SetCurrentLv(B->CurrentLv() + 1);
  GameEntry::Audio()->PlaySound("TX_Sn_LevelUp");
  // CanUpgrade requires this flag, so the upgrade marker stays hidden until it is set again.
  B->SetUpgradCan(false);
  PlayUpTx();
  bus->Send(EventID::PlayUpTx, {ID()});
  B->SetGetrewardNum(0);
  for (EventID e : {EventID::BuildingUpFinish, EventID::RefreshMoney,
                    EventID::RefreshBuildingItemUI, EventID::RefreshTask})
    bus->Send(e);
  // Compares the level just reached with the target read at the start.
  TipIfTaskDone(target, B->CurrentLv());
}

KEEL_REGISTER_COMPONENT(BuildingBase);

}  // namespace Oxbeam
