// A piece of material riding the conveyor from a vehicle's unloading point up to its sorting
// site, leg by leg at the conveyor's speed, and counted there.
#pragma once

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

 protected:
  // Rides the legs in order, then calls Arrive().
  void Ride(std::vector<Leg> legs);
  virtual void Arrive() = 0;

 private:
  void RideLeg(std::size_t index);
  std::vector<Leg> legs_;
};

}  // namespace Oxbeam
