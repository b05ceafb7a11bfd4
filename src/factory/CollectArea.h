// A raw material collection area (wood or steel, by its traits): the crew of workers who work
// trees or ore points and fill the storage, the vehicles that take the storage to the conveyor,
// and the queues and free lists they share. Nothing here is saved: every start begins with an
// empty storage and the agents at their spawn and parking points.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "factory/BuildingBase.h"
#include "factory/CollectTraits.h"

namespace Oxbeam {

class CollectCar;
class CollectStaff;

class CollectArea : public BuildingBase {
 public:
  explicit CollectArea(const CollectTraits& traits) : traits_(traits) {}

  void Load(const keel::Json& fields) override;
  // The watcher's set-up, then the area's: counts, work points, free lists, and the crew when
  // the area is built.
  void Start() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void Facts(keel::Json& out) const override;

  // The full crew: every worker, every vehicle, and the part makers shown.
  void BeginCrew();
  // The tutorial crew (wood): one worker on tree 2 and the vehicles, under the names the
  // tutorial's steps look for.
  void GuideCreate();
  // The collection area an agent is given (its object), or null with an error naming who asked.
  static CollectArea* Of(keel::GameObject* b, const char* who);
  // One more worker / vehicle after an upgrade raised the count.
  void AddStaff();
  void AddCar();
  // The crane's forklift count rose to count: one more place in the forklifts' queue before
  // the crane for each new forklift, free.
  void AddCarryCars(int count);
  // A worker starts working a point: the work sound loops while anyone works.
  void playCutAudio();

  // Storage: slot i shows while i < WoodNum.
  void SetStorage(int count);
  const CollectTraits& Traits() const { return traits_; }
  // The record's counts, within what the scene has places for (reported once when beyond).
  int Workers();
  int Vehicles();
  // The forklifts the area's gantry crane has saved, within its parking and unloading queue
  // points.
  int Forklifts();

  // Work points and storage drop points, free ones in queue order.
  std::deque<int> CutNumList;
  std::vector<keel::GameObject*> TreeList;
  int CutTreeNum = 0;
  keel::GameObject* Tree = nullptr;
  int woodworkerNUm = 0;
  keel::GameObject* Staff = nullptr;
  keel::GameObject* building = nullptr;
  std::deque<int> PutNumList;
  int WoodUpNum = 0;  // storage capacity
  int WoodNum = 0;    // items in storage
  keel::GameObject* WoodPlace = nullptr;
  bool isCarry = false;              // a vehicle is loading at the storage
  std::vector<bool> BeginPointList;  // parking points, true = free
  int CarNum = 0;
  keel::GameObject* Car = nullptr;
  keel::GameObject* PartMakerList = nullptr;
  int CarryCarNum = 0;
  keel::GameObject* CarryCar = nullptr;
  bool isplace = false;  // a vehicle stands at, or is on its way to, the unloading point
  bool isPlankplace = false;
  std::vector<bool> Waitlist;  // queue points before the conveyor, true = free
  std::vector<bool> CarryWaitlist;
  std::string sound;
  int cutingNum = 0;
  bool iscuting = false;

 private:
  keel::GameObject* StartWorker(const char* pool, int workPoint, const std::string& spawn);
  keel::GameObject* StartVehicle(const char* pool, int parking);
  void ShowPartMakers();
  bool StartingCrew();
  keel::Routine WorkSound();
  int Clamped(int wanted, int places, const char* what);

  const CollectTraits& traits_;
  std::string treePath_, storagePath_, staffPath_ = "Staff", carPath_ = "Car",
                                       carryPath_ = "CarryCar", makersPath_ = "PartMakerList";
  bool crewStarted_ = false;
  std::vector<std::string> reported_;
};

}  // namespace Oxbeam
