// The vehicle's state machine; the loading and unloading sequences are routines, one item
// each, started again on the next frame while the state lasts. A vehicle takes a parking,
// queue or unloading point when it is sent there, so no two are ever sent to the same one.
#include "factory/CollectCar.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "factory/CollectArea.h"
#include "factory/ConveyorPiece.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Runs a vehicle's round trip between the area's storage and the conveyor. Load keeps object
// paths, OnCreate resolves them, and BeginInit gives the vehicle its area and points; until then
// Update does nothing. Update then runs the step for BehaviorID each frame, while arrival
// callbacks and the LoadOne and UnloadOne routines move the state on. Vehicles coordinate through
// the area's isCarry, isplace, Waitlist and BeginPointList, so a claim made in one step has to be
// released in a later one.
void CollectCar::Load(const keel::Json& fields) {
  woodListPath_ = keel::JsonString(fields, "WoodList", "");
  ironListPath_ = keel::JsonString(fields, "IronList", "");
  woodPath_ = keel::JsonString(fields, "Wood", "");
  ironPath_ = keel::JsonString(fields, "Iron", "");
  WoodUpNum = keel::JsonInt(fields, "WoodUpNum", WoodUpNum);
}

// Clearing area_ keeps Update idle until BeginInit succeeds. The flags are cleared too, since a
// true isGetwood or isPutwood left from an earlier use would keep Update from starting the
// routines.
void CollectCar::OnCreate(std::string poolName) {
  keel::GameObject* self = GetGameObject();
  WoodList = SceneRef::Resolve(self, woodListPath_);
  IronList = SceneRef::Resolve(self, ironListPath_);
  Wood = SceneRef::Resolve(self, woodPath_);
  Iron = SceneRef::Resolve(self, ironPath_);
  area_ = nullptr;
  WoodNum = 0;
  isGetwood = isPutwood = holdsUnloading_ = false;
  AIComponent::OnCreate(std::move(poolName));
}

std::string CollectCar::StateName() const {
  switch (BehaviorID) {
    case Behavior::Parked:
      return "parked";
    case Behavior::ToLoading:
      return "to loading";
    case Behavior::ToParking:
      return "to parking";
    case Behavior::Loading:
      return "loading";
    case Behavior::ToConveyor:
      return "to conveyor";
    case Behavior::ToQueue:
      return "to queue";
    case Behavior::Queued:
      return "queued";
    case Behavior::Unloading:
      return "unloading";
    case Behavior::Return:
      return "return";
    case Behavior::ToTurn:
      return "to turning point";
  }
  return "";
}

// If b gives no area, the vehicle stays idle. The index i is kept as BeginID, but BeginPointList
// isn't changed here. The slot count can only lower WoodUpNum: a capacity of 4 with three slots
// becomes 3.
void CollectCar::BeginInit(int i, const std::string& Beginpoint, keel::GameObject* CarList,
                           keel::GameObject* b) {
  Building = b;
  area_ = CollectArea::Of(b, "CollectCar");
  if (!area_) return;
  GetGameObject()->SetParent(CarList, true);
  GetTransform().SetLocalEulerAngles(kParkedRotation);
  PointManager* points = GameEntry::Point();
  if (PointNode* park = points->FindNode(Beginpoint)) GetTransform().SetPosition(park->Position());
  BeginID = i;
  const CollectTraits& t = Area().Traits();
  loading_ = points->FindNode(t.loadingPoint);
  unloading_ = points->FindNode(t.unloadingPoint);
  turning_ = t.turningPoint ? points->FindNode(t.turningPoint) : nullptr;
  // The load slots hold as many items as the vehicle has slots for.
  if (keel::GameObject* slots = Slots())
    WoodUpNum = std::min<int>(WoodUpNum, static_cast<int>(slots->ChildCount()));
  for (keel::GameObject* list : {WoodList, IronList})
    if (list)
      for (std::size_t k = 0; k < list->ChildCount(); ++k) list->GetChild(k)->SetActive(false);
  BehaviorID = Behavior::Parked;
}

// The traits hold a pointer to member that picks the object for this area's material; area_ must
// be set first.
keel::GameObject* CollectCar::Item() const {
  return this->*Area().Traits().vehicleLoad;
}

keel::GameObject* CollectCar::Slots() const {
  return this->*Area().Traits().vehicleSlots;
}

void CollectCar::ShowSlot(int i, bool shown) {
  keel::GameObject* slots = Slots();
  if (keel::GameObject* slot = slots ? slots->GetChild(static_cast<std::size_t>(i)) : nullptr)
    slot->SetActive(shown);
}

PointNode* CollectCar::Point(const char* prefix, int n) const {
  return GameEntry::Point()->FindNode(prefix + std::to_string(n));
}

void CollectCar::DriveTo(PointNode* point, Behavior next) {
  target_ = point;
  BehaviorID = next;
}

// Driving states call SetPos again every frame until its callback changes BehaviorID. The
// callbacks capture only this, so they read WaitID and the other fields as they are on arrival.
void CollectCar::Update() {
  if (!area_) return;
  switch (BehaviorID) {
    case Behavior::Parked:
      ParkedStep();
      break;
    case Behavior::ToLoading:
      PlayAnim(CollectShared::Driving);
      SetPos(loading_, PathRange::外围, [this] { BehaviorID = Behavior::Loading; });
      break;
    case Behavior::ToParking:
      PlayAnim(CollectShared::Driving);
      SetPos(target_, PathRange::外围, [this] {
        GetTransform().SetLocalEulerAngles(kParkedRotation);
        BehaviorID = Behavior::Parked;
      });
      break;
    case Behavior::Loading:
      // This case runs every frame; isGetwood keeps a second LoadOne from starting before the
      // current item is done.
      if (!isGetwood) StartRoutine("Load", LoadOne());
      break;
    case Behavior::ToConveyor:
      PlayAnim(CollectShared::Driving);
      ToConveyorStep();
      break;
    case Behavior::ToQueue:
      PlayAnim(CollectShared::Driving);
      SetPos(target_, PathRange::外围, [this] {
        Area().Waitlist[WaitID] = false;
        GetTransform().SetLocalEulerAngles(kQueuedRotation);
        BehaviorID = Behavior::Queued;
      });
      break;
    case Behavior::Queued:
      QueuedStep();
      break;
    case Behavior::Unloading:
      MarkFlag(GuideFlags::CarAtUnloading);
      if (!isPutwood) StartRoutine("Unload", UnloadOne());
      break;
    case Behavior::Return:
      PlayAnim(CollectShared::Driving);
      ReturnStep();
      break;
    case Behavior::ToTurn:
      PlayAnim(CollectShared::Driving);
      SetPos(turning_, PathRange::外围, [this] { BehaviorID = Behavior::ToParking; });
      break;
  }
}

// isCarry is set on departure, not at the storage, so another parked vehicle at once sees loading
// as taken. With nothing to load, the vehicle closes up by one place: at point 2 with point 1
// free, it frees 2, takes 1 and drives there.
void CollectCar::ParkedStep() {
  PlayAnim(CollectShared::Parked);
  CollectArea& area = Area();
  std::vector<bool>& parking = area.BeginPointList;
  if (area.WoodNum > 0 && !area.isCarry) {
    if (BeginID < static_cast<int>(parking.size())) parking[BeginID] = true;
    area.isCarry = true;
    BehaviorID = Behavior::ToLoading;
  } else if (BeginID > 0 && BeginID < static_cast<int>(parking.size()) && parking[BeginID - 1]) {
    parking[BeginID] = true;
    --BeginID;
    parking[BeginID] = false;
    DriveTo(Point(area.Traits().parking, BeginID), Behavior::ToParking);
  }
}

// The unloading point is taken as the vehicle is sent there, and a queue point as the vehicle
// is sent to it: two vehicles never head for the same place.
void CollectCar::SendToUnloading() {
  Area().isplace = true;
  holdsUnloading_ = true;
}

void CollectCar::TakeQueuePoint(int index) {
  WaitID = index;
  Area().Waitlist[WaitID] = false;
  target_ = Point(Area().Traits().queue, WaitID);
}

// isplace doesn't say who took the unloading point; holdsUnloading_ does. Without it, a vehicle
// would see its own claim on the next frame and go to the queue. With the point taken and Waitlist
// {false, true, true}, it heads for queue point 1.
void CollectCar::ToConveyorStep() {
  CollectArea& area = Area();
  if (!holdsUnloading_) {
    if (!area.isplace) {
      SendToUnloading();
    } else {
      // Only the queue points there were when the area started are looked at.
      auto free = std::find(area.Waitlist.begin(), area.Waitlist.end(), true);
      if (free == area.Waitlist.end()) return;  // wait for one
      TakeQueuePoint(static_cast<int>(free - area.Waitlist.begin()));
      BehaviorID = Behavior::ToQueue;
      return;
    }
  }
  SetPos(unloading_, PathRange::外围, [this] { BehaviorID = Behavior::Unloading; });
}

// The state stays Queued during the drive from queue point 0 to the unloading point, so the first
// branch keeps sending the vehicle there. Further back, it moves up one place at a time, freeing
// its old point before it takes the next.
void CollectCar::QueuedStep() {
  CollectArea& area = Area();
  if (holdsUnloading_) {
    SetPos(unloading_, PathRange::外围, [this] { BehaviorID = Behavior::Unloading; });
    return;
  }
  if (WaitID > 0 && area.Waitlist[WaitID - 1]) {
    area.Waitlist[WaitID] = true;
    TakeQueuePoint(WaitID - 1);
    BehaviorID = Behavior::ToQueue;
  } else if (WaitID == 0 && !area.isplace) {
    PlayAnim(CollectShared::Driving);
    area.Waitlist[0] = true;
    SendToUnloading();
    SetPos(unloading_, PathRange::外围, [this] { BehaviorID = Behavior::Unloading; });
  }
}

// Takes the lowest free point among the first CarNum: with two vehicles and four points, only 0
// and 1 are tried. If none is free, the state stays Return and the search runs again next frame.
void CollectCar::ReturnStep() {
  CollectArea& area = Area();
  std::vector<bool>& parking = area.BeginPointList;
  int limit = std::min<int>(area.CarNum, static_cast<int>(parking.size()));
  for (int i = 0; i < limit; ++i)
    if (parking[i]) {
      parking[i] = false;
      BeginID = i;
      // Set before the turning leg, because ToTurn drives to turning_ and then ToParking relies on
      // target_.
      target_ = Point(area.Traits().parking, BeginID);
      // A turning point the scene lacks (reported when the vehicle started) is left out.
      BehaviorID = turning_ ? Behavior::ToTurn : Behavior::ToParking;
      return;
    }
}

// Each unloaded item becomes a piece riding the conveyor to the sorting site; the very first
// log of a game is the tutorial's.
void CollectCar::PutPieceOnConveyor() {
  const CollectTraits& t = Area().Traits();
  if (!conveyor_) conveyor_ = GetScene().FindIncludingInactive("传送带");
  keel::GameObject* conveyor = conveyor_;
  auto* piece = GameEntry::Pool()->CreateObj<ConveyorPiece>(t.piecePool, conveyor);
  if (!piece) return;
  // The flag is set only once the pool has given a piece, so a failed creation leaves the next
  // piece to count as the first.
  if (t.firstPieceFlag) {
    GameDataManager* save = GameEntry::GameData();
    bool first = !save->GetBool(t.firstPieceFlag, false);
    piece->GetGameObject()->SetName(first ? t.firstPieceName : t.pieceName);
    if (first) save->SetBool(t.firstPieceFlag, true);
  }
  piece->BeginInit();
}

// Loads one item in 2.7 seconds (1.433 + 1.267). The storage is tested after the second wait, so
// an item dropped by a worker meanwhile keeps the vehicle loading. With capacity 4, two items
// stored and no new drops, it leaves after two rounds.
keel::Routine CollectCar::LoadOne() {
  isGetwood = true;
  CollectArea& area = Area();
  PlayAnim(CollectShared::Loading);
  co_await keel::Seconds{1.433};
  if (Item()) Item()->SetActive(true);
  if (area.WoodNum > 0) area.SetStorage(area.WoodNum - 1);
  PlayAnim(CollectShared::LoadBack);
  co_await keel::Seconds{1.267};
  if (Item()) Item()->SetActive(false);
  // The slot is shown before the count rises, so the filled slots are 0 to WoodNum - 1.
  ShowSlot(WoodNum, true);
  ++WoodNum;
  if (area.WoodNum == 0 || WoodNum >= WoodUpNum) {
    BehaviorID = Behavior::ToConveyor;
    area.isCarry = false;
  }
  isGetwood = false;
}

keel::Routine CollectCar::UnloadOne() {
  isPutwood = true;
  CollectArea& area = Area();
  if (Item()) Item()->SetActive(true);
  // The count falls first, so the last filled slot empties: 3 becomes 2 and slot 2 is hidden.
  if (WoodNum > 0) --WoodNum;
  ShowSlot(WoodNum, false);
  PlayAnim(CollectShared::Loading);
  co_await keel::Seconds{1.167};
  PlayAnim(CollectShared::Unloaded);
  if (Item()) Item()->SetActive(false);
  PutPieceOnConveyor();
  co_await keel::Seconds{1.233};
  if (WoodNum == 0) {
    // Both flags clear together: a leftover holdsUnloading_ would let the next trip drive to the
    // unloading point without claiming isplace.
    area.isplace = false;
    holdsUnloading_ = false;
    BehaviorID = Behavior::Return;
  }
  isPutwood = false;
}

KEEL_REGISTER_COMPONENT(CollectCar);

}  // namespace Oxbeam
