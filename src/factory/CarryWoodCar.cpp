// The forklift's state machine; loading and unloading are routines of one item each, started
// again on the next frame while the state lasts. The crane's unloading point is taken when a
// forklift is sent there, not when it arrives, so no two forklifts are sent to it at once.
#include "factory/CarryWoodCar.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/CollectArea.h"
#include "factory/GantryCrane.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"
#include "factory/ProcessingLine.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"

namespace Oxbeam {
namespace {
// Waited between two loaded items, not after the last one: a full load of four takes three pauses,
// 1.5 seconds, plus the frames between the passes.
constexpr double kLoadPause = 0.5;
}  // namespace

CarryWoodCar* CarryWoodCar::Create(const char* pool, int i, CollectArea& area) {
  auto* car = GameEntry::Pool()->CreateObj<CarryWoodCar>(pool);
  if (!car) return nullptr;
  // The index is part of the point's name, so each forklift keeps one parking point for good and
  // needs no free flag for it.
  car->Init(i, area.Traits().crane->forkliftParking + std::to_string(i), area.CarryCar,
            area.building);
  return car;
}

void CarryWoodCar::Load(const keel::Json& fields) {
  woodListPath_ = keel::JsonString(fields, "WoodList", "");
  ironListPath_ = keel::JsonString(fields, "IronList", "");
  CarrryUpNum = keel::JsonInt(fields, "CarrryUpNum", CarrryUpNum);
}

// A pooled forklift may come back from earlier use, so its load, flags and visible slots are
// cleared here. With area_ null, Update does nothing until Init has found the new area.
void CarryWoodCar::OnCreate(std::string poolName) {
  keel::GameObject* self = GetGameObject();
  WoodList = SceneRef::Resolve(self, woodListPath_);
  IronList = SceneRef::Resolve(self, ironListPath_);
  for (keel::GameObject* slots : {WoodList, IronList})
    if (slots)
      for (std::size_t k = 0; k < slots->ChildCount(); ++k) slots->GetChild(k)->SetActive(false);
  area_ = nullptr;
  CarrryNum = 0;
  // A Carrying or Unloading left at true would keep Update from ever starting the matching
  // routine.
  Carrying = Unloading = toUnloading_ = releasing_ = false;
  BehaviorID = Behavior::Parked;
  AIComponent::OnCreate(std::move(poolName));
}

std::string CarryWoodCar::StateName() const {
  switch (BehaviorID) {
    case Behavior::Parked:
      return "parked";
    case Behavior::ToLine:
      return "to line";
    case Behavior::Loading:
      return "loading";
    case Behavior::ToCrane:
      return "to crane";
    case Behavior::ToQueue:
      return "to queue";
    case Behavior::Queued:
      return "queued";
    case Behavior::Unloading:
      return "unloading";
    case Behavior::Next:
      return "next";
  }
  return "";
}

// Needs area_, so callers run only after Init has found the area, or test it first as Line and
// Slots do.
const CraneTraits& CarryWoodCar::Crane() const {
  return *area_->Traits().crane;
}

void CarryWoodCar::Init(int i, const std::string& Beginpoint, keel::GameObject* CarList,
                        keel::GameObject* b) {
  Building = b;
  // Without an area the forklift stays idle: Init stops here and Update returns at once.
  area_ = CollectArea::Of(b, "CarryWoodCar");
  if (!area_) return;
  CarID = i;
  BegipointName = Beginpoint;
  GetGameObject()->SetParent(CarList, true);
  if (PointNode* park = Point(Beginpoint)) GetTransform().SetPosition(park->Position());
  GetTransform().SetLocalEulerAngles(Crane().forkliftRest);
  keel::Scene& scene = GetScene();
  auto line = [&](const char* id) {
    keel::GameObject* o = scene.FindIncludingInactive(id);
    return o ? o->GetComponent<ProcessingLine>() : nullptr;
  };
  keel::GameObject* crane = scene.FindIncludingInactive(Crane().siteID);
  transport = crane ? crane->GetComponent<GantryCrane>() : nullptr;
  // The traits hold member pointers that say which pair of line fields and which slot list this
  // material uses. Line and Slots read through the same pointers, so the rest of the code needs no
  // case for wood or iron.
  this->*Crane().forkliftLine1 = line(area_->Traits().line1ID);
  this->*Crane().forkliftLine2 = line(area_->Traits().line2ID);
  BehaviorID = Behavior::Parked;
}

ProcessingLine* CarryWoodCar::Line(int n) const {
  if (!area_) return nullptr;
  return n == 1 ? this->*Crane().forkliftLine1 : n == 2 ? this->*Crane().forkliftLine2 : nullptr;
}

keel::GameObject* CarryWoodCar::Slots() const {
  return area_ ? this->*Crane().forkliftSlots : nullptr;
}

// An index outside the slot list is ignored, so items beyond the visible slots still count in
// CarrryNum.
void CarryWoodCar::ShowSlot(int i, bool shown) {
  keel::GameObject* slots = Slots();
  if (slots && i >= 0 && static_cast<std::size_t>(i) < slots->ChildCount())
    slots->GetChild(static_cast<std::size_t>(i))->SetActive(shown);
}

PointNode* CarryWoodCar::Point(const std::string& name) const {
  PointManager* points = GameEntry::Point();
  return points ? points->FindNode(name) : nullptr;
}

// Line 2 while line 1 is served; otherwise the line with more products (line 1 on a tie).
bool CarryWoodCar::ChooseLine() {
  ProcessingLine* one = Line(1);
  ProcessingLine* two = Line(2);
  int n = 0;
  if (one && one->isCarry) {
    if (two && !two->isCarry && two->Products() > 0) n = 2;
  } else if (!two || two->isCarry || (one && one->Products() >= two->Products())) {
    if (one && one->Products() > 0) n = 1;
  } else {
    n = 2;
  }
  if (n == 0) return false;
  CarryID = n;
  // Told when the forklift is sent, before the drive begins; LoadOne calls the counterpart,
  // ForkliftLeft, when loading ends.
  Line(n)->ForkliftSent();
  CarryPointName =
      std::string(n == 1 ? area_->Traits().line1ID : area_->Traits().line2ID) + "搬运点";
  target_ = Point(CarryPointName);
  BehaviorID = Behavior::ToLine;
  // Sent on at once: an arrival still pending (at the parking point, on the way home) must not
  // park it while the line waits for it.
  SetPos(target_, PathRange::外围, [this] { BehaviorID = Behavior::Loading; });
  return true;
}

void CarryWoodCar::Update() {
  if (!area_ || !transport) return;
  switch (BehaviorID) {
    case Behavior::Parked:
      // When no line is chosen the state stays Parked, and the question is asked again next frame.
      ChooseLine();
      break;
    case Behavior::ToLine:
      SetPos(target_, PathRange::外围, [this] { BehaviorID = Behavior::Loading; });
      break;
    case Behavior::Loading:
      // The state lasts over several passes, so the flag keeps a second routine from starting
      // while one waits.
      if (!Carrying) {
        Carrying = true;
        StartRoutine("load", LoadOne());
      }
      break;
    case Behavior::ToCrane:
      CraneStep();
      break;
    case Behavior::ToQueue:
      SetPos(target_, PathRange::外围, [this] {
        GetTransform().SetLocalEulerAngles(Crane().forkliftRest);
        BehaviorID = Behavior::Queued;
      });
      break;
    case Behavior::Queued:
      QueuedStep();
      break;
    case Behavior::Unloading:
      UnloadingStep();
      break;
    case Behavior::Next:
      // On the way home the state remains Next, so the lines are asked every frame and a new
      // product can turn the forklift round before it parks.
      if (ChooseLine()) break;
      target_ = Point(BegipointName);
      SetPos(target_, PathRange::外围, [this] {
        GetTransform().SetLocalEulerAngles(Crane().forkliftRest);
        BehaviorID = Behavior::Parked;
      });
      break;
  }
}

// One pass loads one item. With a limit of 4 and 2 products in store, the first pass pauses, and
// the second finds the store empty and leaves with 2, unless more were made meanwhile.
keel::Routine CarryWoodCar::LoadOne() {
  ProcessingLine* line = Line(CarryID);
  if (line && line->TakeProduct()) {
    // The count before the increment is the slot index: the first item shows slot 0. UnloadOne
    // decrements first and so hides the same slots in reverse.
    ShowSlot(CarrryNum, true);
    ++CarrryNum;
  }
  if (line && CarrryNum != CarrryUpNum && line->Products() > 0) {
    co_await keel::Seconds{kLoadPause};
  } else {
    if (line) line->ForkliftLeft();
    // Nothing loaded (the products went meanwhile): there is nothing to bring.
    BehaviorID = CarrryNum > 0 ? Behavior::ToCrane : Behavior::Next;
  }
  // Cleared last, after any pause and any change of state, so Update can start the next pass only
  // then.
  Carrying = false;
}

// Straight to the unloading point while it is free; otherwise to the first free queue point.
void CarryWoodCar::CraneStep() {
  // Tested before isPlankplace, because this forklift set that flag itself; otherwise it would
  // take its own claim for another's and join the queue.
  if (toUnloading_) {
    SetPos(target_, PathRange::外围, [this] { AtUnloading(); });
    return;
  }
  if (!area_->isPlankplace) {
    SendToUnloading();
    return;
  }
  std::vector<bool>& queue = area_->CarryWaitlist;
  // True means free. The point is claimed before the drive, so the next forklift to ask already
  // looks further back.
  for (int k = 0; k < area_->CarryCarNum && k < static_cast<int>(queue.size()); ++k)
    if (queue[static_cast<std::size_t>(k)]) {
      queue[static_cast<std::size_t>(k)] = false;
      WaitID = k;
      target_ = Point(Crane().forkliftQueue + std::to_string(k));
      BehaviorID = Behavior::ToQueue;
      return;
    }
  // No queue point free: it waits here and asks again next frame.
}

// Claims the point for both ways in, from CraneStep and from the head of the queue. The claim
// lasts until ReleaseWait ends.
void CarryWoodCar::SendToUnloading() {
  area_->isPlankplace = true;
  toUnloading_ = true;
  target_ = Point(Crane().forkliftUnloading);
  BehaviorID = Behavior::ToCrane;
  SetPos(target_, PathRange::外围, [this] { AtUnloading(); });
}

void CarryWoodCar::AtUnloading() {
  toUnloading_ = false;
  transport->BehaviourID = 1;
  if (Crane().forkliftArrivalFlag) MarkFlag(Crane().forkliftArrivalFlag);
  BehaviorID = Behavior::Unloading;
}

// Only the forklift at point 0 may go to the crane; the others move up one point at a time. From
// WaitID 2 with point 1 free, point 2 is freed, WaitID becomes 1 and point 1 is taken, all in one
// call.
void CarryWoodCar::QueuedStep() {
  std::vector<bool>& queue = area_->CarryWaitlist;
  if (WaitID == 0) {
    if (area_->isPlankplace) return;
    if (!queue.empty()) queue[0] = true;
    SendToUnloading();
    return;
  }
  std::size_t ahead = static_cast<std::size_t>(WaitID - 1);
  if (ahead >= queue.size() || !queue[ahead]) return;
  queue[static_cast<std::size_t>(WaitID)] = true;
  --WaitID;
  queue[ahead] = false;
  target_ = Point(Crane().forkliftQueue + std::to_string(WaitID));
  BehaviorID = Behavior::ToQueue;
}

void CarryWoodCar::UnloadingStep() {
  // isFree is cleared with the move, so the trolley is sent once and not again on each frame of
  // this state.
  if (transport->isFree) {
    transport->Move(1);
    transport->isFree = false;
  }
  // The state stays Unloading during the release wait, so releasing_ keeps another pass from
  // starting with nothing left to unload.
  if (!Unloading && !releasing_ && transport->IsTranGet) {
    Unloading = true;
    StartRoutine("unload", UnloadOne());
  }
}

// One pass moves one item. A load of four empties slots 3, 2, 1 and 0 with three pauses of
// CarryTime, 0.3 seconds at the default; the last item starts the release instead.
keel::Routine CarryWoodCar::UnloadOne() {
  if (CarrryNum > 0) {
    --CarrryNum;
    ShowSlot(CarrryNum, false);
    transport->PutOnTrolley();
  }
  if (CarrryNum != 0) {
    co_await keel::Seconds{CarryTime};
  } else {
    transport->IsTranGet = false;
    // Set before Unloading is cleared, so there is no moment when both flags are down.
    releasing_ = true;
    StartRoutine("release", ReleaseWait());
  }
  Unloading = false;
}

// The wood crane's time, for both materials, before the trolley goes home and the point frees.
keel::Routine CarryWoodCar::ReleaseWait() {
  BuildingTData* crane = GameEntry::Data()->GetBuildingTData(Sites::WoodTransport);
  co_await keel::Seconds{(crane ? crane->Time() : 0) * GameEntry::Data()->TimeHalfNum()};
  releasing_ = false;
  BehaviorID = Behavior::Next;
  transport->Move(0);
  // Ends the claim made in SendToUnloading; the head of the queue sees it in its next QueuedStep.
  area_->isPlankplace = false;
}

KEEL_REGISTER_COMPONENT(CarryWoodCar);

}  // namespace Oxbeam
