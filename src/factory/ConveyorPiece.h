// A piece of material riding the conveyor leg by leg at the conveyor's speed: a log or ore from
// a vehicle up to its sorting site, and on the lines from step to step (saw, press, store).
#pragma once

#include <functional>
#include <vector>

#include "core/PoolObj.h"
#include "engine/Vector.h"

namespace Oxbeam {

class ConveyorPiece : public PoolObj {
 public:
  // One leg of the ride: where the piece is put (and turned) before it moves, and where it
  // moves to. Positions and rotations are in the conveyor's frame, which is the world's.
  struct Leg {
    bool place = false;  // put the piece at 'at' first
    keel::Vec3 at{};
    keel::Vec3 rotation{};
    keel::Vec3 to{};
  };
  static constexpr float kSpeed = 2.5f;
  static constexpr const char* kConveyor = "传送带";

  // Puts the piece on the conveyor, keeping where it is in the world.
  void PutOnConveyor();
  // Starts the ride of a piece a collection vehicle has just unloaded (a log, ore); the pieces
  // the lines make start theirs from the line.
  virtual void BeginInit() {}

 protected:
  // Rides the legs in order, then calls Arrive().
  void Ride(std::vector<Leg> legs);
  // Rides the legs in order, then calls then.
  void Ride(std::vector<Leg> legs, std::function<void()> then);
  virtual void Arrive() {}

 private:
  void RideLeg(std::size_t index);
  std::vector<Leg> legs_;
  std::function<void()> then_;
};

}  // namespace Oxbeam
