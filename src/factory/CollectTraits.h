// What makes the wood and the steel collection areas different, in one place: their sites,
// pools, named points, animation states, fixed rotations and flags.
#pragma once

#include "engine/Vector.h"

namespace Oxbeam {

struct CollectTraits {
  const char* siteID;   // "木材采集区"
  const char* craneID;  // the gantry crane whose vehicles are the area's forklifts
  const char* sortID;   // the sorting site the conveyor takes the pieces to
  const char* line1ID;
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
  // The worker's states: working a point, carrying, and standing at the drop point.
  const char* workState;
  const char* carryState;
  const char* carryIdleState;
  keel::Vec3 workRotation;  // the worker's local rotation at its work point
  bool wood;                // trees (axe, log, tutorial flags and names) or ore (pickaxe, cart)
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

inline constexpr CollectTraits kWoodCollect{"木材采集区",
                                            "木材龙门架",
                                            "木材分拣",
                                            "木材流水线1",
                                            "木材流水线2",
                                            "木材采集员工",
                                            "木材",
                                            "木材采集区人生成点",
                                            "树",
                                            "木材采集区存放点",
                                            "木材采集汽车生成点",
                                            "木材厂候车点",
                                            "木材采集点",
                                            "木材上传送带点",
                                            nullptr,
                                            "Cut",
                                            "TreeMove",
                                            "TreeMoveIdle",
                                            keel::Vec3{-42, 90, 90},
                                            true};

inline constexpr CollectTraits kIronCollect{"钢铁采集区",
                                            "钢材龙门架",
                                            "钢铁分拣",
                                            "钢铁流水线1",
                                            "钢铁流水线2",
                                            "铁矿采集员工",
                                            "碎矿",
                                            "钢铁采集区人生成点",
                                            "矿点",
                                            "钢铁采集区存放点",
                                            "钢铁采集汽车生成点",
                                            "钢铁厂候车点",
                                            "钢铁采集点",
                                            "碎矿上传送带点",
                                            "钢材转折点",
                                            "Dig",
                                            "IronMove",
                                            "IronIdle",
                                            keel::Vec3{306, 90, 90},
                                            false};

}  // namespace Oxbeam
