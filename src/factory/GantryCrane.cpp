// The crane's three jobs run side by side: the trolley's trips, the making of one part, and the
// hook's placing cycle. PartNum hands a made part from the making to the hook, so the next part
// can be made while the hook still places the last one.
#include "factory/GantryCrane.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/Bound.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "factory/CarryWoodCar.h"
#include "factory/CollectArea.h"
#include "factory/HeadTips.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"
#include "factory/YDShip.h"

namespace Oxbeam {
namespace {
// Moves material through the crane and turns it into ship parts. Forklift items are counted on the
// trolley, StockIn moves them into the stock kept in B, and each item stocked calls isMakePart,
// which starts a part once the stock covers its need. Making then takes the material from the
// stock and starts the hook's cycle, or leaves the part for the cycle already running. In that
// cycle HookTakesPart moves the dock's PartID on and HookSetsPart raises its ShipPartNum. Both
// cranes work on the same dock, so BeginMakePart and ShowMaterialNum events pass the turn between
// them.
constexpr double kTrolleySeconds = 3;
constexpr double kArmSeconds = 1;
constexpr double kHookPause = 1;
constexpr double kSoundLoop = 1.672;
// Names the routines are started under, so that StopAll can end them by name. It leaves kStockIn
// running: a load already on the trolley still reaches the stock when the dock drops its ship.
constexpr const char* kPlacing = "Placing";
constexpr const char* kMaking = "Making";
constexpr const char* kMakingSound = "MakingSound";
constexpr const char* kStockIn = "StockIn";

}  // namespace

// Keeps paths and numbers only; Awake turns the paths into objects.
void GantryCrane::Load(const keel::Json& fields) {
  BuildingBase::Load(fields);
  objPath_ = keel::JsonString(fields, "obj");
  listPath_ = SceneRef::Either(fields, "woodList", "IronList");
  stockTextPath_ = SceneRef::Either(fields, "WoodNumUI", "IronNumUI");
  areaPath_ = SceneRef::Either(fields, "woodCollect", "IronCollect");
  cranePath_ = keel::JsonString(fields, "Crane");
  // The hook's own path is the default here, so cranePath_ has to be read first.
  craneAnimPath_ = keel::JsonString(fields, "CraneAnim", cranePath_);
  armPath_ = keel::JsonString(fields, "RotatePart");
  partPath_ = keel::JsonString(fields, "PartObj");
  shipPartPath_ = keel::JsonString(fields, "shipPartObj");
  dockPath_ = keel::JsonString(fields, "shipMake", dockPath_);
  tipPath_ = keel::JsonString(fields, "Tip", tipPath_);
  tip2Path_ = keel::JsonString(fields, "Tip2");
  makeFxPath_ = keel::JsonString(fields, "MakePart");
  cashPath_ = keel::JsonString(fields, "GetCash", cashPath_);
  cash2Path_ = keel::JsonString(fields, "GetCash2");
  finishPath_ = keel::JsonString(fields, "FinishShip", finishPath_);
  materialPath_ = keel::JsonString(fields, "MaterialNum");
  materialTipPath_ = keel::JsonString(fields, "MaterialNumtip");
  sound = keel::JsonString(fields, "sound");
  putpart = keel::JsonString(fields, "putpart");
  CarryTime = keel::JsonFloat(fields, "CarryTime", CarryTime);
  CraneTime = keel::JsonFloat(fields, "CraneTime", CraneTime);
}

void GantryCrane::Awake() {
  BuildingBase::Awake();
  keel::GameObject* self = GetGameObject();
  obj = SceneRef::Resolve(self, objPath_);
  woodList = SceneRef::Resolve(self, listPath_);
  Crane = SceneRef::Resolve(self, cranePath_);
  CraneAnim = SceneRef::Get<keel::Animator>(self, craneAnimPath_);
  RotatePart = SceneRef::Resolve(self, armPath_);
  PartObj = SceneRef::Resolve(self, partPath_);
  shipPartObj = SceneRef::Resolve(self, shipPartPath_);
  woodCollect = SceneRef::Resolve(self, areaPath_);
  shipMake = SceneRef::Get<ShipMake>(self, dockPath_);
  Tip = SceneRef::Resolve(self, tipPath_);
  tip = Tip ? Tip->GetComponentInChildren<HeadTips>(true) : nullptr;
  Tip2 = SceneRef::Resolve(self, tip2Path_);
  tip2 = Tip2 ? Tip2->GetComponentInChildren<HeadTips>(true) : nullptr;
  MakePart = SceneRef::Get<keel::Effect>(self, makeFxPath_);
  GetCash = SceneRef::Get<keel::Effect>(self, cashPath_);
  GetCash2 = SceneRef::Get<keel::Effect>(self, cash2Path_);
  FinishShip = SceneRef::Get<keel::Effect>(self, finishPath_);
  WoodNumUI = SceneRef::Get<keel::Text>(self, stockTextPath_);
  MaterialNum = SceneRef::Get<keel::Text>(self, materialPath_);
  MaterialNumtip = SceneRef::Resolve(self, materialTipPath_);
  if (!obj || !Crane || !RotatePart || !shipMake)
    keel::Log::Error(std::string(traits_.siteID) + ": trolley, hook, arm or dock missing");
}

void GantryCrane::Start() {
  BuildingBase::Start();
  if (obj) {
    // Move picks world or local X by the same flag, so the start position and the two X targets
    // are in one frame.
    if (traits_.trolleyInWorld)
      obj->GetTransform().SetPosition(traits_.trolleyStart);
    else
      obj->GetTransform().SetLocalPosition(traits_.trolleyStart);
  }
  if (B) CarNum = B->CarNum();
  ShowStock();
}

void GantryCrane::DoEvent(EventID eventID, const EventParams& param) {
  BuildingBase::DoEvent(eventID, param);
  switch (eventID) {
    // Sent by whichever hook has just lifted a part. Each crane tries, and NeedOf lets only the
    // one with the right material start.
    case EventID::BeginMakePart:
      isMakePart();
      break;
    case EventID::ShowMaterialNum:
      if (ParamText(param, 0) == traits_.materialName) {
        ShowMaterialNum();
        if (MaterialNumtip) MaterialNumtip->SetActive(true);
      }
      break;
    case EventID::AddCar:
      if (ParamText(param, 0) == traits_.siteID) AddCar();
      break;
    default:
      break;
  }
}

int GantryCrane::Stock() const {
  return B ? B->PlaceWoodnum() : 0;
}

// A need of 0 means the part is the other crane's; callers test for this before they look at the
// stock.
int GantryCrane::NeedOf(const ShipBuildData& part) const {
  return ShipMake::MaterialOf(part) == traits_.material
             ? (traits_.material == PartMaterial::Wood ? part.wood : part.iron)
             : 0;
}

void GantryCrane::ShowStock() {
  if (WoodNumUI) WoodNumUI->SetText(std::to_string(Stock()));
}

void GantryCrane::HideMaterialTip() {
  if (MaterialNumtip) MaterialNumtip->SetActive(false);
}

void GantryCrane::ShowMaterialNum() {
  if (!MaterialNum || !shipMake) return;
  int need = NeedOf(shipMake->Part(shipMake->PartID));
  // Stock beyond the need is not shown: with a need of 5, a stock of 3 reads "3/5" and a stock of
  // 7 reads "5/5".
  MaterialNum->SetText(std::to_string(std::min(Stock(), need)) + "/" + std::to_string(need));
}

// ---- trolley ---------------------------------------------------------------------------------

void GantryCrane::Move(int i) {
  if (!obj || (i != 0 && i != 1)) return;
  float x = i == 1 ? traits_.trolleyOutX : traits_.trolleyHomeX;
  keel::Transform& t = obj->GetTransform();
  keel::TweenPtr move = traits_.trolleyInWorld ? keel::DoMoveX(t, x, kTrolleySeconds)
                                               : keel::DoLocalMoveX(t, x, kTrolleySeconds);
  move->SetEase(keel::Ease::Linear)
      .SetOwner(obj)
      .SetTarget(&t)
      .OnComplete(keel::Bound(this, [this, i] {
        // What follows a trip starts on arrival, not on departure: loading may begin only once the
        // trolley is out, and its items enter the stock only once it is home.
        if (i == 1)
          TrolleyOut();
        else
          StartRoutine(kStockIn, StockIn());
      }));
}

// Out at the unloading point: ready for the load, and the crane's pay for the trip.
void GantryCrane::TrolleyOut() {
  // Set before the check below, so forklifts can unload even where there is no pop-up to show the
  // pay. The bar runs beside the unloading and does not hold it up.
  IsTranGet = true;
  if (!tip || !B) return;
  tip->ShowProgress(B->Time() * GameEntry::Data()->TimeHalfNum(), keel::Bound(this, [this] {
                      if (GetCash) GetCash->Play();
                      tip->ShowPay(B->Income() * GameEntry::Data()->bs());
                    }));
}

void GantryCrane::SetTrolleySlot(int index, bool shown) {
  // An index past the last slot is ignored, so a load larger than the visible slots is still
  // counted in full by woodNum.
  if (!woodList || index < 0 || static_cast<std::size_t>(index) >= woodList->ChildCount()) return;
  woodList->GetChild(static_cast<std::size_t>(index))->SetActive(shown);
}

void GantryCrane::PutOnTrolley() {
  // woodNum is both the count and the next free slot: with 2 items aboard, slot 2 is shown and the
  // count becomes 3. StockIn undoes this in reverse, lowering the count before it hides the slot.
  SetTrolleySlot(woodNum, true);
  ++woodNum;
}

keel::Routine GantryCrane::StockIn() {
  while (woodNum > 0) {
    --woodNum;
    SetTrolleySlot(woodNum, false);
    B->SetPlaceWoodnum(B->PlaceWoodnum() + 1);
    ShowStock();
    isMakePart();
    ShowMaterialNum();
    if (woodNum == 0) break;
    co_await keel::Seconds{CarryTime};
  }
  isFree = true;
}

// ---- making a part ---------------------------------------------------------------------------

float GantryCrane::MakingSeconds(const ShipBuildData& part) const {
  // EfficiencyValue is a percentage taken off the time. With a part time of 60, both other factors
  // 1 and a value of 20, m is 48; a ship type factor of 2 then gives 24 seconds.
  float m = part.time * GameEntry::Data()->TimeHalfNum() * B->StaffEfficiencyValue() *
            (1.0f - static_cast<float>(B->EfficiencyValue()) / 100.0f);
  // A ship type's level makes its ships quicker: the factor (at least 1) divides the time.
  float f = 1;
  if (ShipInfoData* type = GameEntry::Data()->GetShipInfoData(shipMake->B->ShipID()))
    f = std::max(1.0f, type->ShipEfficiencyUpValue());
  return m / f;
}

// Can be called whenever something may have changed, since it returns without effect unless a part
// can really start.
void GantryCrane::isMakePart() {
  if (!B || !shipMake || !shipMake->B || !shipMake->B->isBuildShip()) return;
  ShipBuildData part = shipMake->Part(shipMake->PartID);
  int need = NeedOf(part);
  // PartNum stays 1 until HookTakesPart lifts the made part, and PartID still names that part
  // until then. Starting earlier would make the same part twice.
  if (need <= 0 || isMaking || PartNum != 0) return;
  int stock = Stock();
  if (stock < need || stock == 0) return;
  // Set before the sound routine starts, because that routine loops only while this is true.
  isMaking = true;
  HideMaterialTip();
  StartRoutine(kMakingSound, MakingSound());
  keel::Log::Info(traits_.makingLog);
  float seconds = MakingSeconds(part);
  if (tip2) {
    // The bar and Making get the same seconds, so the pay falls due as the part is done. The
    // amount comes from the dock's income, not the crane's as for a trolley trip.
    tip2->ShowProgress(seconds, keel::Bound(this, [this] {
                         if (GetCash2) GetCash2->Play();
                         if (BuildingTData* dock = shipMake->B)
                           tip2->ShowPay(dock->Income() * GameEntry::Data()->bs());
                       }));
  }
  StartRoutine(kMaking, Making(seconds));
}

keel::Routine GantryCrane::MakingSound() {
  while (isMaking) {
    // The id of the latest playback is kept so that Making or StopAll can cut it off in the middle
    // of a loop.
    if (!sound.empty()) sound_ = GameEntry::Audio()->PlaySound(sound);
    co_await keel::Seconds{kSoundLoop};
  }
}

keel::Routine GantryCrane::Making(float seconds) {
  if (shipPartObj) shipPartObj->SetActive(true);
  if (MakePart) MakePart->Play();
  co_await keel::Seconds{seconds};
  if (MakePart) MakePart->Stop();
  isMaking = false;
  if (sound_) GameEntry::Audio()->StopSound(sound_);
  sound_ = 0;
  // The part's material leaves the stock when the part is done.
  int need = NeedOf(shipMake->Part(shipMake->PartID));
  // PartID has not moved on yet, so the need is that of the part just made. The stock is held at 0
  // or above.
  B->SetPlaceWoodnum(std::max(0, Stock() - need));
  ShowStock();
  // The dock may have stopped building during the wait; then no part is handed to the hook.
  if (!shipMake->B->isBuildShip()) co_return;
  PartNum = 1;
  // If the hook is still busy with the previous part, PartNum alone is enough: Placing checks it
  // at the end of its cycle. Starting a second cycle would have two routines moving one hook.
  if (!iswork) {
    iswork = true;
    StartRoutine(kPlacing, Placing());
  }
}

// ---- placing a part --------------------------------------------------------------------------

keel::Routine GantryCrane::MoveHook(float y) {
  keel::Transform& t = Crane->GetTransform();
  keel::TweenPtr move = keel::DoLocalMoveY(t, y, CraneTime);
  move->SetOwner(Crane).SetTarget(&t);
  // Named, not a temporary: the compiler destroys a temporary awaiter with captures twice.
  keel::Until done{[move] { return !move->IsActive(); }};
  co_await done;
}

keel::Routine GantryCrane::TurnArm(keel::Vec3 euler) {
  keel::Transform& t = RotatePart->GetTransform();
  keel::TweenPtr turn = keel::DoLocalRotate(t, euler, kArmSeconds);
  turn->SetOwner(RotatePart).SetTarget(&t);
  keel::Until done{[turn] { return !turn->IsActive(); }};
  co_await done;
}

// With CraneTime at 2, a cycle lasts 10 seconds: the part is lifted after 4 (hook 2, arm 1, pause
// 1) and set on the ship after 9. The next part can be made from second 4 on.
keel::Routine GantryCrane::Placing() {
  while (true) {
    co_await MoveHook(traits_.hookDown);
    co_await TurnArm(traits_.armTurn);
    if (CraneAnim) CraneAnim->Play("Down");
    co_await keel::Seconds{kHookPause};
    HookTakesPart();
    if (CraneAnim) CraneAnim->Play("Back");
    co_await keel::Seconds{kHookPause};
    co_await TurnArm({0, 0, 0});
    co_await MoveHook(traits_.hookUp);
    if (CraneAnim) CraneAnim->Play("Down");
    co_await keel::Seconds{kHookPause};
    HookSetsPart();
    if (CraneAnim) CraneAnim->Play("Back");
    co_await keel::Seconds{kHookPause};
    // Nothing is awaited between here and the check, so Making cannot slip in between. A part
    // finished later finds iswork false and starts a new cycle itself.
    iswork = false;
    if (PartNum != 1) co_return;
    iswork = true;  // a part was made meanwhile: straight into the next cycle
  }
}

// The hook lifts the made part; the dock moves on to the next part, which either crane may
// start making at once.
void GantryCrane::HookTakesPart() {
  if (PartObj) PartObj->SetActive(true);
  if (shipPartObj) shipPartObj->SetActive(false);
  // Must come before isMakePart below, which refuses to start while PartNum is not 0.
  --PartNum;
  // Remembered because PartID moves on two lines below, while HookSetsPart still needs to know
  // which part hangs on the hook.
  hookPartID_ = shipMake->PartID;
  shipMake->ShipPartID = hookPartID_;
  ++shipMake->PartID;
  // That was the last part: PartID now lies past the end of the list, so nothing below may look it
  // up.
  if (shipMake->PartID >= shipMake->PartCount()) {
    HideMaterialTip();
    return;
  }
  isMakePart();
  ShipBuildData next = shipMake->Part(shipMake->PartID);
  int need = NeedOf(next);
  // The next part is not of this material, so the other crane is asked to show its count and tip
  // instead.
  if (need <= 0) {
    GameEntry::Event()->Send(EventID::ShowMaterialNum, {std::string(traits_.otherMaterial)});
  } else {
    ShowMaterialNum();
    // If isMakePart has just started the part, the stock covers the need and the tip stays hidden.
    // With a stock of 3 and a need of 5 it is shown.
    if (MaterialNumtip && Stock() < need) MaterialNumtip->SetActive(true);
  }
  GameEntry::Event()->Send(EventID::BeginMakePart);
}

// The hook sets the part onto the ship; the last part launches it.
void GantryCrane::HookSetsPart() {
  if (PartObj) PartObj->SetActive(false);
  YDShip* model = shipMake->Model();
  if (model) model->PlaySmoke();
  if (!putpart.empty()) GameEntry::Audio()->PlaySound(putpart);
  if (model) model->ShowPart(shipMake->Part(hookPartID_), true);
  BuildingTData* dock = shipMake->B;
  dock->SetShipPartNum(dock->ShipPartNum() + 1);
  GameEntry::Event()->Send(EventID::RefreshOrderData);
  // ShipPartNum counts parts set on the ship, not parts lifted. With 10 parts, the ninth returns
  // here and the tenth goes on to finish the ship.
  if (dock->ShipPartNum() < shipMake->PartCount()) {
    ShowMaterialNum();
    return;
  }
  if (model) model->PlayBuilding(false);
  if (FinishShip) FinishShip->Play();
  GameEntry::Audio()->PlaySound("TX_Sn_shipFinish");
  shipMake->Move();
}

void GantryCrane::StopAll() {
  // The routines are stopped before the tweens are killed: MoveHook and TurnArm wait for their
  // tween to become inactive and could otherwise take the kill for an arrival.
  StopRoutine(kPlacing);
  StopRoutine(kMaking);
  StopRoutine(kMakingSound);
  if (Crane) {
    keel::Kill(&Crane->GetTransform());
    Crane->GetTransform().SetLocalPosition(traits_.hookRest);
  }
  if (RotatePart) {
    keel::Kill(&RotatePart->GetTransform());
    RotatePart->GetTransform().SetLocalEulerAngles({0, 0, 0});
  }
  if (shipPartObj) shipPartObj->SetActive(false);
  if (PartObj) PartObj->SetActive(false);
  if (MakePart) MakePart->Stop();
  if (sound_) GameEntry::Audio()->StopSound(sound_);
  sound_ = 0;
  // Left at 1, this would keep isMakePart from starting the next ship's first part.
  PartNum = 0;
  if (CraneAnim) CraneAnim->Play("idle");
  // Ends the bar without its callback, so the unfinished part is not paid.
  if (tip2) tip2->StopAnim();
  isMaking = false;
  iswork = false;
}

// ---- forklifts -------------------------------------------------------------------------------

void GantryCrane::AddCar() {
  CollectArea* area = woodCollect ? woodCollect->GetComponent<CollectArea>() : nullptr;
  if (!B || !area) return;
  CarNum = B->CarNum();
  // A forklift beyond the area's parking points is not made (logged once by the area).
  int count = area->Forklifts();
  // Makes one forklift per call, and none when the area already has as many as it can take.
  // Indexes start at 0: going from 2 to 3 creates the forklift with index 2.
  if (count <= area->CarryCarNum) return;
  area->AddCarryCars(count);
  CarryWoodCar::Create(CarryWoodCar::kPool, count - 1, *area);
}

void GantryCrane::Facts(keel::Json& out) const {
  BuildingBase::Facts(out);
  out["stock"] = Stock();
  out["trolley"] = woodNum;
  out["isFree"] = isFree;
  out["IsTranGet"] = IsTranGet;
  out["isMaking"] = isMaking;
  out["PartNum"] = PartNum;
  out["iswork"] = iswork;
}

}  // namespace Oxbeam
