// A gantry crane beside the dock: its trolley takes the forklifts' loads into the crane's saved
// stock, and for each part of the ship in the dock made of its material it makes the part from
// the stock and sets it onto the ship with its hook. The wood and steel cranes share this; what
// differs between them is in CraneTraits.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/Vector.h"
#include "factory/BuildingBase.h"
#include "factory/ShipMake.h"
#include "platform/AudioOutput.h"

namespace keel {
class Animator;
}

namespace Oxbeam {

class CarryWoodCar;
class HeadTips;
class ProcessingLine;

struct CraneTraits {
  const char* siteID;         // "木材龙门架"
  const char* areaID;         // the collection area whose forklifts serve it
  PartMaterial material;      // the parts it makes
  const char* materialName;   // "wood": the ShowMaterialNum argument it answers
  const char* otherMaterial;  // sent when the next part needs none of its material
  const char* makingLog;      // logged when it starts a part
  bool trolleyInWorld;        // the trolley rides along world X (else along its local X)
  keel::Vec3 trolleyStart;    // world or local, as above
  float trolleyHomeX, trolleyOutX;
  float hookDown, hookUp;  // the hook's local Y over the making place and over the ship
  keel::Vec3 armTurn;      // the arm's turn towards the making place
  keel::Vec3 hookRest;     // where StopAll puts the hook
  // Its forklifts: their parking and queue point prefixes, the unloading point at the crane,
  // their rotation at rest (parking and queue points), the guide flag set when one reaches the
  // unloading point (null: none), and which of a forklift's twin fields are this material's.
  const char* forkliftParking;
  const char* forkliftQueue;
  const char* forkliftUnloading;
  keel::Vec3 forkliftRest;
  const char* forkliftArrivalFlag;
  ProcessingLine* CarryWoodCar::*forkliftLine1;
  ProcessingLine* CarryWoodCar::*forkliftLine2;
  keel::GameObject* CarryWoodCar::*forkliftSlots;
};

class GantryCrane : public BuildingBase {
 public:
  void Load(const keel::Json& fields) override;
  void Awake() override;
  // The watcher's set-up; the trolley at home; the stock shown.
  void Start() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void Facts(keel::Json& out) const override;

  // 1: the trolley rides out to the forklifts' unloading point; 0: it rides home and puts its
  // load into the stock. Other values do nothing.
  void Move(int i);
  // Starts making the dock's next part when it is of this crane's material, none is being made
  // or waits for the hook, and the stock covers it.
  void isMakePart();
  // The stock against the next part's need.
  void ShowMaterialNum();
  // One more forklift, after an upgrade raised the crane's forklift count.
  void AddCar();
  // Ends all making and placing at once (the dock cleared its ship): nothing is paid, placed or
  // taken from the stock afterwards.
  void StopAll();
  void HideMaterialTip();
  // A forklift puts one item onto the trolley waiting at the unloading point.
  void PutOnTrolley();

  const CraneTraits& Traits() const { return traits_; }
  int Stock() const;
  // Seconds a part takes: both its making and its payment bar.
  float MakingSeconds(const ShipBuildData& part) const;

  bool IsTranGet = false;                // the trolley is out and ready to receive
  int BehaviourID = 0;                   // set by the forklifts
  keel::GameObject* obj = nullptr;       // the trolley
  int woodNum = 0;                       // items on the trolley (plates on the steel crane)
  bool isFree = true;                    // the trolley is home and idle
  float CarryTime = 0.1f;                // seconds between items
  keel::GameObject* woodList = nullptr;  // the trolley's item slots
  bool isMaking = false;
  int PartNum = 0;  // 1 while a made part waits for the hook or hangs on it
  keel::GameObject* shipPartObj = nullptr;
  keel::GameObject* Crane = nullptr;  // the hook
  keel::GameObject* RotatePart = nullptr;
  keel::Animator* CraneAnim = nullptr;
  float CraneTime = 2;  // seconds of each vertical hook move
  keel::GameObject* PartObj = nullptr;
  bool iswork = false;  // the hook's placing cycle runs
  int CarNum = 0;
  keel::GameObject* woodCollect = nullptr;
  ShipMake* shipMake = nullptr;
  keel::GameObject* Tip = nullptr;
  HeadTips* tip = nullptr;
  keel::GameObject* Tip2 = nullptr;
  HeadTips* tip2 = nullptr;
  keel::Effect* MakePart = nullptr;
  keel::Effect* GetCash = nullptr;
  keel::Effect* GetCash2 = nullptr;
  keel::Effect* FinishShip = nullptr;
  keel::Text* WoodNumUI = nullptr;
  std::string sound, putpart;
  keel::Text* MaterialNum = nullptr;
  keel::GameObject* MaterialNumtip = nullptr;

 protected:
  explicit GantryCrane(const CraneTraits& traits) : traits_(traits) {}

 private:
  int NeedOf(const ShipBuildData& part) const;
  void ShowStock();
  void SetTrolleySlot(int index, bool shown);
  void TrolleyOut();
  keel::Routine StockIn();
  keel::Routine Making(float seconds);
  keel::Routine MakingSound();
  keel::Routine Placing();
  keel::Routine MoveHook(float y);
  keel::Routine TurnArm(keel::Vec3 euler);
  void HookTakesPart();
  void HookSetsPart();

  const CraneTraits& traits_;
  std::string objPath_, listPath_, craneAnimPath_, shipPartPath_, cranePath_, armPath_, partPath_,
      areaPath_, dockPath_ = "/船坞", tipPath_ = "Tip", tip2Path_, makeFxPath_,
                 cashPath_ = "GetCash", cash2Path_, finishPath_ = "FinishShip", stockTextPath_,
                 materialPath_, materialTipPath_;
  AudioOutput::PlayerId sound_ = 0;
  // The part this crane's hook carries: the other crane's hook may take the next part (and
  // move the dock's ShipPartID on) before this one has set its own.
  int hookPartID_ = 0;
};

}  // namespace Oxbeam
