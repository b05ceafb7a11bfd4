// The area is the shared state of its agents: free work and drop points are queues (taken
// from the front, returned to the back), parking and queue points are lists of free flags.
#include "factory/CollectArea.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/CarryWoodCar.h"
#include "factory/CollectCar.h"
#include "factory/CollectStaff.h"
#include "factory/GantryCrane.h"
#include "factory/PointManager.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// The traits name the fields that differ by material. A number missing from the scene keeps its
// default, and a missing work point or storage path falls back to the field's own name.
void CollectArea::Load(const keel::Json& fields) {
  BuildingBase::Load(fields);
  CutTreeNum = keel::JsonInt(fields, traits_.workCountField, CutTreeNum);
  WoodUpNum = keel::JsonInt(fields, traits_.capacityField, WoodUpNum);
  treePath_ = keel::JsonString(fields, traits_.workPointsField, traits_.workPointsField);
  storagePath_ = keel::JsonString(fields, traits_.storageField, traits_.storageField);
  staffPath_ = keel::JsonString(fields, "Staff", staffPath_);
  carPath_ = keel::JsonString(fields, "Car", carPath_);
  carryPath_ = keel::JsonString(fields, "CarryCar", carryPath_);
  makersPath_ = keel::JsonString(fields, "PartMakerList", makersPath_);
  sound = keel::JsonString(fields, "sound", sound);
}

// Limits a saved count to what the scene can hold: 7 wanted with 5 places gives 5. A count that
// fits is returned unchanged, and a negative number of places counts as 0.
int CollectArea::Clamped(int wanted, int places, const char* what) {
  if (wanted <= places) return wanted;
  // The key joins the kind and the count, so the same excess is logged once although the counts
  // are taken repeatedly; a different count is logged anew.
  std::string key = what + std::to_string(wanted);
  if (std::find(reported_.begin(), reported_.end(), key) == reported_.end()) {
    reported_.push_back(key);
    keel::Log::Warning(traits_.siteID + std::string(": ") + std::to_string(wanted) + " " + what +
                       " saved, the scene has places for " + std::to_string(places) +
                       "; that many work");
  }
  return std::max(0, places);
}

// A worker needs a spawn point, a drop point and a work point, so the scarcest decides: 6 spawns,
// 5 drops and 8 work points allow 5 workers. Without a record there are none.
int CollectArea::Workers() {
  PointManager* points = GameEntry::Point();
  int places =
      std::min({points->CountIndexed(traits_.workerSpawn), points->CountIndexed(traits_.dropPoint),
                CutTreeNum, points->CountIndexed(traits_.workPoint)});
  return Clamped(B ? B->StaffNum() : 0, places, "workers");
}

// Each vehicle has a parking flag and a queue flag, so both kinds of point limit the number.
int CollectArea::Vehicles() {
  PointManager* points = GameEntry::Point();
  int places = std::min(points->CountIndexed(traits_.parking), points->CountIndexed(traits_.queue));
  return Clamped(B ? B->CarNum() : 0, places, "vehicles");
}

// The number comes from the crane's record, not from this area's own. One queue point per forklift
// is required so that those waiting for the crane can all find a place.
int CollectArea::Forklifts() {
  DataManager* data = GameEntry::Data();
  BuildingTData* crane = data ? data->GetBuildingTData(traits_.crane->siteID) : nullptr;
  PointManager* points = GameEntry::Point();
  int places = std::min(points->CountIndexed(traits_.crane->forkliftParking),
                        points->CountIndexed(traits_.crane->forkliftQueue));
  return Clamped(crane ? crane->CarNum() : 0, places, "forklifts");
}

// The order matters: references first, then the counts, then the lists sized by them, and the crew
// last, since agents are handed this area as soon as they are created.
void CollectArea::Start() {
  BuildingBase::Start();
  keel::GameObject* self = GetGameObject();
  building = self;
  Tree = SceneRef::Resolve(self, treePath_);
  WoodPlace = SceneRef::Resolve(self, storagePath_);
  Staff = SceneRef::Resolve(self, staffPath_);
  Car = SceneRef::Resolve(self, carPath_);
  CarryCar = SceneRef::Resolve(self, carryPath_);
  PartMakerList = SceneRef::Resolve(self, makersPath_);
  // Returning here leaves the lists empty and starts no crew.
  if (!Tree || !WoodPlace || !Staff || !Car) {
    keel::Log::Error(traits_.siteID + std::string(": the scene lacks the work points, the storage "
                                                  "or the agents' parents; no crew can work here"));
    return;
  }
  int slots = static_cast<int>(WoodPlace->ChildCount());
  // SetStorage shows one child per stored item, so the capacity may not exceed the number of
  // children.
  WoodUpNum = Clamped(WoodUpNum, slots, "storage places");
  // 1. Counts.
  CarNum = Vehicles();
  CarryCarNum = Forklifts();
  woodworkerNUm = Workers();
  // 2. and 3. Work points and drop points.
  TreeList.clear();
  for (std::size_t i = 0; i < Tree->ChildCount(); ++i) TreeList.push_back(Tree->GetChild(i));
  // Cut to the real children before the indices are listed, so every entry of CutNumList is valid
  // in TreeList: 10 configured with 8 children gives 0 to 7.
  CutTreeNum = std::min<int>(CutTreeNum, static_cast<int>(TreeList.size()));
  CutNumList.clear();
  for (int i = 0; i < CutTreeNum; ++i) CutNumList.push_back(i);
  PutNumList.clear();
  for (int i = 0; i < woodworkerNUm; ++i) PutNumList.push_back(i);
  // 4. and 5. Parking and queue points.
  if (CarNum > 0) {
    // Parking flags start as taken because vehicle i begins on parking point i; the queue flags
    // start as free because nobody waits yet.
    BeginPointList.assign(CarNum, false);
    Waitlist.assign(CarNum, true);
  }
  CarryWaitlist.assign(std::max(0, CarryCarNum), true);
  // The store is empty at every start, whatever it held before.
  SetStorage(0);
  // 6. The crew of a built area.
  if (!B || B->CurrentLv() <= 0) return;
  // An area without a tutorial crew gets the normal one at once; the others get it only when the
  // player has finished the task, and the tutorial agents until then.
  if (!traits_.tutorialCrew ||
      GameEntry::GameData()->GetBool(GuideFlags::PlayerFinishedTask, false))
    BeginCrew();
  else
    GuideCreate();
}

void CollectArea::DoEvent(EventID eventID, const EventParams& param) {
  BuildingBase::DoEvent(eventID, param);
  // Handled before the site test, so BeginIron does not have to name this site. The events below
  // count only when their first parameter is this site's ID.
  if (eventID == EventID::BeginIron && traits_.crewOnBeginIron) {
    BeginCrew();
    return;
  }
  if (ParamText(param, 0) != traits_.siteID) return;
  if (eventID == EventID::AddStaff) AddStaff();
  if (eventID == EventID::AddCar) AddCar();
}

void CollectArea::Facts(keel::Json& out) const {
  BuildingBase::Facts(out);
  out["storage"] = WoodNum;
  out["capacity"] = WoodUpNum;
  out["workers"] = woodworkerNUm;
  out["vehicles"] = CarNum;
  out["loading"] = isCarry;
  out["unloadingTaken"] = isplace;
}

// Logs and returns null for an object that is no collection area, so callers have to test the
// result.
CollectArea* CollectArea::Of(keel::GameObject* b, const char* who) {
  CollectArea* area = b ? b->GetComponent<CollectArea>() : nullptr;
  if (!area)
    keel::Log::Error(std::string(who) + ": " + (b ? b->Name() : std::string("none")) +
                     " is not a collection area");
  return area;
}

// Sets the whole display from the count instead of changing one child: a count of 3 shows children
// 0 to 2 and hides the rest. The count is kept even when there is no storage object.
void CollectArea::SetStorage(int count) {
  WoodNum = count;
  if (!WoodPlace) return;
  for (std::size_t i = 0; i < WoodPlace->ChildCount(); ++i)
    WoodPlace->GetChild(i)->SetActive(static_cast<int>(i) < count);
}

// ---- the crew --------------------------------------------------------------------------------

keel::GameObject* CollectArea::StartWorker(const char* pool, int workPoint,
                                           const std::string& spawn) {
  auto* staff = GameEntry::Pool()->CreateObj<CollectStaff>(pool);
  if (!staff) return nullptr;  // the pool has said why
  staff->Init(workPoint, spawn, Staff, building);
  return staff->GetGameObject();
}

// Does not touch BeginPointList: the parking flag must already be marked as taken by the caller.
keel::GameObject* CollectArea::StartVehicle(const char* pool, int parking) {
  auto* car = GameEntry::Pool()->CreateObj<CollectCar>(pool);
  if (!car) return nullptr;
  car->BeginInit(parking, traits_.parking + std::to_string(parking), Car, building);
  return car->GetGameObject();
}

void CollectArea::ShowPartMakers() {
  if (!PartMakerList) return;
  for (std::size_t i = 0; i < PartMakerList->ChildCount(); ++i)
    PartMakerList->GetChild(i)->SetActive(true);
}

// A crew starts once per game start: a second start (a repeated BeginIron) is refused.
bool CollectArea::StartingCrew() {
  // A call before Start has set building is refused without setting crewStarted_, so a later one
  // can still succeed.
  if (!building) return false;
  if (crewStarted_) {
    keel::Log::Warning(traits_.siteID + std::string(": the crew works already"));
    return false;
  }
  crewStarted_ = true;
  return true;
}

// Worker k gets work point k and spawn point k, and vehicle and forklift numbers match their
// parking points in the same way.
void CollectArea::BeginCrew() {
  if (!StartingCrew()) return;
  for (int k = 0; k < woodworkerNUm; ++k)
    StartWorker(traits_.workerPool, k, traits_.workerSpawn + std::to_string(k));
  int vehicles = Vehicles();
  for (int i = 0; i < vehicles; ++i) StartVehicle(CollectShared::VehiclePool, i);
  for (int j = 0; j < CarryCarNum; ++j) CarryWoodCar::Create(CarryWoodCar::kPool, j, *this);
  ShowPartMakers();
}

// Starts a single worker, at work point 2 from spawn point 0, but the full number of vehicles and
// forklifts. It shares crewStarted_ with BeginCrew, so only one of the two crews can start.
void CollectArea::GuideCreate() {
  if (!StartingCrew()) return;
  // The tutorial's steps find these agents by their names.
  if (keel::GameObject* worker =
          StartWorker(CollectShared::TutorialWorkerPool, 2, traits_.workerSpawn + std::string("0")))
    worker->SetName(CollectShared::TutorialWorkerName);
  ShowPartMakers();
  int vehicles = Vehicles();
  for (int i = 0; i < vehicles; ++i)
    if (keel::GameObject* car = StartVehicle(CollectShared::TutorialVehiclePool, i))
      car->SetName(CollectShared::TutorialVehiclePool + std::to_string(i));
  for (int j = 0; j < CarryCarNum; ++j)
    if (CarryWoodCar* fork = CarryWoodCar::Create(CarryWoodCar::kTutorialPool, j, *this))
      fork->GetGameObject()->SetName(CarryWoodCar::kTutorialPool + std::to_string(j));
}

// Expects the record to be raised already, since it compares a fresh count with the workers
// present. With 3 at work and 4 now allowed, the new one gets spawn point 3, and drop point 3
// joins the queue.
void CollectArea::AddStaff() {
  if (!building) return;
  int count = Workers();
  if (count <= woodworkerNUm || CutNumList.empty()) {
    keel::Log::Warning(traits_.siteID + std::string(": no place for another worker"));
    return;
  }
  woodworkerNUm = count;
  int point = CutNumList.front();
  StartWorker(traits_.workerPool, point, traits_.workerSpawn + std::to_string(woodworkerNUm - 1));
  PutNumList.push_back(woodworkerNUm - 1);
}

// The new flag is free and the first free one is used: two taken points become taken, taken, free,
// and vehicle 2 starts. If the scene limits the count to 2, the search ends before that flag and
// the warning follows.
void CollectArea::AddCar() {
  if (!building) return;
  int count = Vehicles();
  BeginPointList.push_back(true);
  CarNum = count;
  for (int i = 0; i < CarNum && i < static_cast<int>(BeginPointList.size()); ++i)
    if (BeginPointList[i]) {
      BeginPointList[i] = false;
      StartVehicle(CollectShared::VehiclePool, i);
      return;
    }
  keel::Log::Warning(traits_.siteID + std::string(": no free parking point for another vehicle"));
}

// The number only grows, and a count that is not higher is ignored. Resizing keeps the flags of
// forklifts already queueing and adds free ones; the forklifts themselves are not created here.
void CollectArea::AddCarryCars(int count) {
  if (count <= CarryCarNum) return;
  CarryCarNum = count;
  CarryWaitlist.resize(static_cast<std::size_t>(count), true);
}

// ---- the work sound --------------------------------------------------------------------------

void CollectArea::playCutAudio() {
  // Each call raises the count, but one routine plays the sound for all of them, so several
  // workers do not stack it.
  ++cutingNum;
  if (iscuting) return;
  iscuting = true;
  StartRoutine("WorkSound", WorkSound());
}

keel::Routine CollectArea::WorkSound() {
  // The body runs before the test, so the sound is played at least once even if the count drops to
  // 0 during the pause. If it rises again within the 0.8 seconds, the same routine goes on.
  do {
    if (!sound.empty()) GameEntry::Audio()->PlaySound(sound);
    co_await keel::Seconds{0.8};
  } while (cutingNum > 0);
  // Cleared only after the loop has ended, so the next playCutAudio starts a new routine.
  iscuting = false;
}

}  // namespace Oxbeam
