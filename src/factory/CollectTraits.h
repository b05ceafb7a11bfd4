// What makes the wood and the steel collection areas different: the struct of their
// differences and the pools and states both share. Each area's values stand beside its class
// (WoodCollect.h, IronCollect.h).
#pragma once

#include "engine/Vector.h"

namespace keel {
class Effect;
class GameObject;
}  // namespace keel

namespace Oxbeam {

class CollectCar;
class CollectStaff;
struct CraneTraits;

// What a worker works: a tree (its controller plays while it is cut, then it falls and grows
// back) or an ore point (hidden a moment once dug, with a digging effect while worked).
enum class WorkPointKind { Tree, Ore };

struct CollectTraits {
  const char* siteID;        // "木材采集区"
  const CraneTraits* crane;  // the gantry crane whose vehicles are the area's forklifts
  const char* sortID;        // the sorting site the conveyor takes the pieces to
  const char* line1ID;       // the lines whose products its forklifts carry
  const char* line2ID;
  const char* workerPool;    // "木材采集员工"
  const char* piecePool;     // "木材": what a vehicle puts on the conveyor
  const char* workerSpawn;   // "木材采集区人生成点" + n
  const char* workPoint;     // "树" + n
  const char* dropPoint;     // "木材采集区存放点" + n
  const char* parking;       // "木材采集汽车生成点" + n
  const char* queue;         // "木材厂候车点" + n
  const char* loadingPoint;  // "木材采集点"
  const char* unloadingPoint;
  const char* turningPoint;  // on the way back to parking; null for none
  // The scene fields of the area: the work point count, the storage capacity, the parents
  // of the work points and of the storage slots.
  const char* workCountField;   // "CutTreeNum"
  const char* capacityField;    // "WoodUpNum"
  const char* workPointsField;  // "Tree"
  const char* storageField;     // "WoodPlace"
  // The crew: the tutorial's crew until the player has finished the first task (else the full
  // crew at once), and whether the steel chain's BeginIron starts the full crew.
  bool tutorialCrew;
  bool crewOnBeginIron;
  // The worker: its states working a point, carrying, and standing at the drop point, its
  // rotation at its work point, what it works, the state its carried load plays along (null:
  // none) and the line it logs when it starts (null: none).
  const char* workState;
  const char* carryState;
  const char* carryIdleState;
  keel::Vec3 workRotation;
  WorkPointKind workPointKind;
  bool loadPlaysCarry;
  const char* workerStartLog;
  const char* placedFlag;  // set when a worker first drops its load (null: none)
  // The vehicle: which of its twin loader and slot objects shows this material.
  keel::GameObject* CollectCar::*vehicleLoad;
  keel::GameObject* CollectCar::*vehicleSlots;
  // The pieces it puts on the conveyor: the very first of a game is named for the tutorial
  // and sets this flag, the others get the plain name (null flag: left as the pool names them).
  const char* firstPieceFlag;
  const char* firstPieceName;
  const char* pieceName;
};

// Pools and vehicle states both areas share.
struct CollectShared {
  static constexpr const char* VehiclePool = "采集车";
  static constexpr const char* TutorialVehiclePool = "引导采集车";
  static constexpr const char* TutorialWorkerPool = "引导木材采集员工";
  static constexpr const char* TutorialWorkerName = "引导木材采集员工0";
  static constexpr const char* LogName = "木头";
  static constexpr const char* TutorialLogName = "引导木头";
  // The vehicle's states.
  static constexpr const char* Parked = "Idel";
  static constexpr const char* Driving = "Empty";
  static constexpr const char* Loading = "GetWood_Car";
  static constexpr const char* LoadBack = "WoodBack_Car";
  static constexpr const char* Unloaded = "Back_car";
};

}  // namespace Oxbeam
