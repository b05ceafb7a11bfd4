// A collection vehicle: waits at its parking point, loads the area's storage (one vehicle at a
// time), drives to the conveyor (queueing while another unloads), unloads each item as a piece
// on the conveyor and drives back. One class serves both areas, by the area it is given.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "factory/AIComponent.h"

namespace keel {
class GameObject;
}

namespace Oxbeam {

class CollectArea;
class PointNode;

class CollectCar : public AIComponent {
 public:
  enum class Behavior {
    Parked = 1,
    ToLoading = 2,
    ToParking = 3,
    Loading = 4,
    ToConveyor = 5,
    ToQueue = 6,
    Queued = 7,
    Unloading = 8,
    Return = 9,
    ToTurn = 10,
  };

  void Load(const keel::Json& fields) override;
  void OnCreate(std::string poolName) override;
  void Update() override;

  // Prepares the vehicle for its area: under CarList at parking point i (named Beginpoint).
  void BeginInit(int i, const std::string& Beginpoint, keel::GameObject* CarList,
                 keel::GameObject* b);

  Behavior BehaviorID = Behavior::Parked;
  int BeginID = 0;
  int WaitID = 0;
  keel::GameObject* Building = nullptr;
  keel::GameObject* WoodList = nullptr;
  keel::GameObject* IronList = nullptr;
  keel::GameObject* Wood = nullptr;
  keel::GameObject* Iron = nullptr;
  int WoodUpNum = 4;  // load capacity
  int WoodNum = 0;    // items loaded
  bool isGetwood = false;
  bool isPutwood = false;

  // The rotations it takes when it stops at a parking point and at a queue point.
  static constexpr keel::Vec3 kParkedRotation{0, 90, 90};
  static constexpr keel::Vec3 kQueuedRotation{0, -90, 90};

 protected:
  std::string StateName() const override;

 private:
  CollectArea& Area() const { return *area_; }
  keel::GameObject* Item() const;
  keel::GameObject* Slots() const;
  void ShowSlot(int i, bool shown);
  PointNode* Point(const char* prefix, int n) const;
  void DriveTo(PointNode* point, Behavior next);
  void ParkedStep();
  void ToConveyorStep();
  void QueuedStep();
  void ReturnStep();
  void SendToUnloading();
  void TakeQueuePoint(int index);
  void PutPieceOnConveyor();
  keel::Routine LoadOne();
  keel::Routine UnloadOne();

  CollectArea* area_ = nullptr;
  PointNode* loading_ = nullptr;
  PointNode* unloading_ = nullptr;
  PointNode* turning_ = nullptr;
  PointNode* target_ = nullptr;  // parking or queue point of the current state
  keel::GameObject* conveyor_ = nullptr;
  bool holdsUnloading_ = false;  // this vehicle has taken the unloading point
  std::string woodListPath_, ironListPath_, woodPath_, ironPath_;
};

}  // namespace Oxbeam
