// A forklift of a gantry crane: it takes up to four planks (or plates) from the product stores
// of its material's two lines, brings them to the crane's unloading point (queueing while
// another unloads), puts them onto the crane's trolley one by one and goes on to the next line
// or back to its parking point. One class serves both materials, by the area it is given.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "factory/AIComponent.h"

namespace keel {
class GameObject;
}

namespace Oxbeam {

class CollectArea;
class GantryCrane;
class PointNode;
struct CraneTraits;
class ProcessingLine;

class CarryWoodCar : public AIComponent {
 public:
  static constexpr const char* kPool = "采集铲车";
  static constexpr const char* kTutorialPool = "引导采集铲车";

  enum class Behavior {
    Parked = 1,
    ToLine = 2,
    Loading = 3,
    ToCrane = 4,
    ToQueue = 5,
    Queued = 6,
    Unloading = 7,
    Next = 8,
  };

  // Takes forklift i of area from pool and starts it at its parking point; null when the pool
  // gave none.
  static CarryWoodCar* Create(const char* pool, int i, CollectArea& area);
  void Load(const keel::Json& fields) override;
  void OnCreate(std::string poolName) override;
  void Update() override;

  // Prepares the forklift for its area b: under CarList at parking point i (named Beginpoint).
  void Init(int i, const std::string& Beginpoint, keel::GameObject* CarList, keel::GameObject* b);

  ProcessingLine* woodLine1 = nullptr;
  ProcessingLine* woodLine2 = nullptr;
  ProcessingLine* ironLine1 = nullptr;
  ProcessingLine* ironLine2 = nullptr;
  GantryCrane* transport = nullptr;  // the crane of its material
  Behavior BehaviorID = Behavior::Parked;
  int CarID = 0;
  std::string BegipointName;
  keel::GameObject* Building = nullptr;
  int CarryID = 0;         // the line it serves
  bool Carrying = false;   // a loading pass runs
  bool Unloading = false;  // an unloading pass runs
  float CarryTime = 0.1f;
  int CarrryNum = 0;
  int CarrryUpNum = 4;
  keel::GameObject* WoodList = nullptr;
  keel::GameObject* IronList = nullptr;
  int WaitID = 0;
  std::string CarryPointName;

 protected:
  std::string StateName() const override;

 private:
  const CraneTraits& Crane() const;
  ProcessingLine* Line(int n) const;
  keel::GameObject* Slots() const;
  void ShowSlot(int i, bool shown);
  PointNode* Point(const std::string& name) const;
  // Picks the line to serve next; true when one was chosen (then it drives there).
  bool ChooseLine();
  void CraneStep();
  void QueuedStep();
  void SendToUnloading();
  void AtUnloading();
  void UnloadingStep();
  keel::Routine LoadOne();
  keel::Routine UnloadOne();
  keel::Routine ReleaseWait();

  CollectArea* area_ = nullptr;
  PointNode* target_ = nullptr;  // where the current state drives
  bool toUnloading_ = false;     // sent to the unloading point (it holds it)
  bool releasing_ = false;
  std::string woodListPath_, ironListPath_;
};

}  // namespace Oxbeam
