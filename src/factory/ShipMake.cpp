// The dock's ship lives in its saved values (type, parts placed, ships of the order); the model
// and the cranes' work are rebuilt from them at every start.
#include "factory/ShipMake.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "factory/GantryCrane.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"
#include "factory/YDShip.h"

namespace Oxbeam {
namespace {
// Gate 1 turns to +65 and gate 2 to -65, so the two swing opposite ways.
constexpr float kGateAngle = 65;
constexpr double kGateSeconds = 2;
constexpr float kLaunchY = -110;
// Also the length of the plain wait used when the dock has no model. With gate 2 present a launch
// therefore takes 2 + 5 = 7 seconds either way.
constexpr double kSlideSeconds = 5;
}  // namespace

void ShipMake::Load(const keel::Json& fields) {
  BuildingBase::Load(fields);
  gate1Path_ = keel::JsonString(fields, "Gate1", gate1Path_);
  gate2Path_ = keel::JsonString(fields, "Gate2", gate2Path_);
  listPath_ = keel::JsonString(fields, "ShipList", listPath_);
  woodPath_ = keel::JsonString(fields, "woodTransport", woodPath_);
  ironPath_ = keel::JsonString(fields, "ironTransport", ironPath_);
}

void ShipMake::Awake() {
  BuildingBase::Awake();
  keel::GameObject* self = GetGameObject();
  Gate1 = SceneRef::Resolve(self, gate1Path_);
  Gate2 = SceneRef::Resolve(self, gate2Path_);
  list_ = SceneRef::Resolve(self, listPath_);
  woodTransport = SceneRef::Get<GantryCrane>(self, woodPath_);
  ironTransport = SceneRef::Get<GantryCrane>(self, ironPath_);
}

void ShipMake::Start() {
  BuildingBase::Start();
  // After a finished order isBuildShip is false, so a restart leaves the dock empty.
  if (!B || !B->isBuildShip()) return;
  int placed = B->ShipPartNum();
  PartID = placed;
  TakeModel();
  int count = PartCount();
  // Must come before the launch test below: with no part rows, 0 placed of 0 would pass it and
  // launch an empty ship.
  if (count == 0) {
    keel::Log::Error("船只" + B->ShipID() + "没有零件");
    return;
  }
  // With 3 parts saved of 8, parts 0, 1 and 2 are shown and PartID 3 is made next. The test
  // against count keeps a saved number larger than the part table from asking for rows that do not
  // exist.
  if (model_)
    for (int k = 0; k < placed && k < count; ++k) model_->ShowPart(Part(k), true);
  // The saved part count goes back to 0 only after a ship has been counted, so a full count here
  // means its launch did not finish. Running the launch again counts it.
  if (placed >= count) {
    Move();
    return;
  }
  GameEntry::Event()->Send(EventID::BeginMakePart);
  MaterialHint(PartID);
}

// The saved values are written first because TakeModel and MaterialHint read the ship type back
// from B. B must not be null here.
void ShipMake::BeginOrder(const std::string& shipID, int count) {
  DataManager* data = GameEntry::Data();
  data->SetShipNumNeed(count);
  data->SetShipFinishNum(0);
  B->SetisBuildShip(true);
  B->SetShipID(shipID);
  B->SetShipPartNum(0);
  PartID = 0;
  TakeModel();
  GetShip();
  GameEntry::Event()->Send(EventID::BeginMakePart);
  MaterialHint(0);
}

void ShipMake::GetShip() {
  Ship = list_ && list_->ChildCount() > 0 ? list_->GetChild(0) : nullptr;
}

// The saved ship type and the number of finished ships stay as they are, so the next ship is of
// the same type. PartID and the saved part count are reset together, since Start takes one from
// the other.
void ShipMake::RefreshShip() {
  B->SetShipPartNum(0);
  PartID = 0;
  TakeModel();
  GameEntry::Event()->Send(EventID::BeginMakePart);
  MaterialHint(0);
}

// Clears only the model and the cranes' work; the saved order values are left for the caller.
bool ShipMake::CleanShip() {
  if (launching_) {
    keel::Log::Warning("船坞: a ship is being launched; it cannot be cleared now");
    return false;
  }
  ReturnModel();
  for (GantryCrane* crane : {woodTransport, ironTransport})
    if (crane) {
      crane->HideMaterialTip();
      crane->StopAll();
    }
  return true;
}

// Needs the ship type already saved in B. Without a model the order still runs: the other methods
// test model_ before using it, and Move waits instead of sliding.
void ShipMake::TakeModel() {
  if (model_) ReturnModel();  // never two models in the dock
  std::string shipID = B->ShipID();
  model_ = GameEntry::Pool()->CreateObj<YDShip>(shipID);
  if (!model_) {
    keel::Log::Error("船坞: no model for the ship " + shipID + "; it is built unseen");
    Ship = nullptr;
    return;
  }
  model_->init();
  Ship = model_->GetGameObject();
}

// Does nothing when the dock is empty, so callers need not check first. The parts and the position
// are reset before the model goes back, because a launched one lies at y -110 and would be handed
// out like that the next time.
void ShipMake::ReturnModel() {
  if (!model_) return;
  model_->HideParts();
  keel::GameObject* object = model_->GetGameObject();
  object->SetActive(false);
  object->GetTransform().SetLocalPosition({0, 0, 0});
  model_->RecycleSelf();
  model_ = nullptr;
  Ship = nullptr;
}

// A row's name is the ship type followed by the part's index from 0: for type "A", part 2 is "A2".
ShipBuildData ShipMake::Part(int k) const {
  std::string shipID = B ? B->ShipID() : std::string();
  return GameEntry::Data()->GetShipBuildDataT(shipID, shipID + std::to_string(k));
}

int ShipMake::PartCount() const {
  return B ? GameEntry::Data()->ShipPartCount(B->ShipID()) : 0;
}

// Wood is tested first, so a part with wood 2 and iron 5 counts as Wood.
PartMaterial ShipMake::MaterialOf(const ShipBuildData& part) {
  if (part.wood > 0) return PartMaterial::Wood;
  if (part.iron > 0) return PartMaterial::Iron;
  return PartMaterial::None;
}

void ShipMake::MaterialHint(int k) {
  ShipBuildData part = Part(k);
  bool wood = part.wood > 0;
  DataManager* data = GameEntry::Data();
  BuildingTData* crane = data->GetBuildingTData(wood ? Sites::WoodTransport : Sites::IronTransport);
  int need = wood ? part.wood : part.iron;
  // With 3 in stock and 5 needed the hint is sent; with 5 in stock it is not. A part that needs
  // neither material has need 0, so a stock of 0 or more stays silent.
  if (crane && crane->PlaceWoodnum() < need)
    GameEntry::Event()->Send(EventID::ShowMaterialNum, {std::string(wood ? "wood" : "iron")});
}

// ---- launch ---------------------------------------------------------------------------------

void ShipMake::Move() {
  // A second launch of the same ship would reach Launched twice and count it twice.
  if (launching_) {
    keel::Log::Warning("船坞: the ship is already being launched");
    return;
  }
  launching_ = true;
  if (Gate1)
    keel::DoLocalRotate(Gate1->GetTransform(), {0, 0, kGateAngle}, kGateSeconds)
        ->SetOwner(Gate1)
        .SetTarget(&Gate1->GetTransform());
  // Runs when gate 2 has finished turning, or at once when there is no gate 2. Gate 1 is not
  // waited for.
  auto slide = keel::Bound(this, [this] {
    GameDataManager* store = GameEntry::GameData();
    if (!store->GetBool(GuideFlags::ShipLaunching, false))
      store->SetBool(GuideFlags::ShipLaunching, true);
    if (model_) {
      keel::GameObject* ship = model_->GetGameObject();
      launch_ = keel::DoLocalMoveY(ship->GetTransform(), kLaunchY, kSlideSeconds);
      launch_->SetOwner(this).SetTarget(&ship->GetTransform()).OnComplete([this] { Launched(); });
    } else {
      // Nothing to slide, but the ship must still be counted or the order would never go on.
      launch_ = keel::DoDelay(kSlideSeconds, [this] { Launched(); });
      launch_->SetOwner(this);
    }
  });
  if (Gate2)
    keel::DoLocalRotate(Gate2->GetTransform(), {0, 0, -kGateAngle}, kGateSeconds)
        ->SetOwner(Gate2)
        .SetTarget(&Gate2->GetTransform())
        .OnComplete(slide);
  else
    slide();
}

// From here CleanShip and Move are accepted again. The gates start to close without being waited
// for, so the next ship may be set up while they still turn.
void ShipMake::Launched() {
  launching_ = false;
  launch_.reset();
  GameDataManager* store = GameEntry::GameData();
  if (!store->GetBool(GuideFlags::ShipBuilt, false)) store->SetBool(GuideFlags::ShipBuilt, true);
  for (keel::GameObject* gate : {Gate1, Gate2})
    if (gate)
      keel::DoLocalRotate(gate->GetTransform(), {0, 0, 0}, kGateSeconds)
          ->SetOwner(gate)
          .SetTarget(&gate->GetTransform());
  // Done before the order is looked at, so the dock is emptied even when the ship is not counted.
  ReturnModel();
  DataManager* data = GameEntry::Data();
  // Only a ship of a running order counts; the order panel refuses to skip during a launch.
  if (!B->isBuildShip()) {
    keel::Log::Warning("船坞: a ship slid out without a running order; it is not counted");
    return;
  }
  data->SetShipFinishNum(data->ShipFinishNum() + 1);
  if (ShipInfoData* type = data->GetShipInfoData(B->ShipID()))
    type->SetMakeNum(type->MakeNum() + 1);
  // For an order of 3, the first two ships give 1 < 3 and 2 < 3 and start another; the third gives
  // 3 < 3, which is false, and ends the order.
  if (data->ShipFinishNum() < data->ShipNumNeed()) {
    RefreshShip();
  } else {
    GameEntry::Audio()->PlaySound("TX_Sn_orderFinish");
    B->SetisBuildShip(false);
  }
  // The order's progress is told once the next ship's count of parts starts again from 0, so
  // the ship just counted is not counted a second time by its parts.
  GameEntry::Event()->Send(EventID::RefreshOrderData);
}

void ShipMake::Facts(keel::Json& out) const {
  BuildingBase::Facts(out);
  if (!B) return;
  out["isBuildShip"] = B->isBuildShip();
  out["ShipID"] = B->ShipID();
  out["ShipPartNum"] = B->ShipPartNum();
  out["PartID"] = PartID;
  out["launching"] = launching_;
  out["ships"] = GameEntry::Data()->ShipFinishNum();
}

}  // namespace Oxbeam
