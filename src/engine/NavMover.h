// Moves its object along the roads of the navigation graphs to a destination: a top speed, a
// can-move switch, a reached flag, and turning to face the way it goes.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace keel {

class NavMover : public Component {
 public:
  void Load(const Json& fields) override;
  void Update() override;
  void Facts(Json& out) const override;

  // A new destination is searched for at once; the same destination again keeps the way found,
  // so callers may send it every frame.
  void SetDestination(Vec3 destination);
  Vec3 Destination() const { return destination_; }
  bool HasDestination() const { return hasDestination_; }
  // Within reachDistance of the destination (checked against where the object is now).
  bool ReachedDestination() const;
  // No way to the destination was found (no graph in the mask, or not connected); the object
  // waits where it is.
  bool PathFailed() const { return failed_; }
  // The corners still ahead, the destination last.
  const std::vector<Vec3>& Corners() const { return corners_; }

  float maxSpeed = 2.5f;  // world units per second of game time
  bool canMove = true;    // false: the object stands still, its way is kept
  int graphMask = -1;     // graphs to move on: -1 all, bit i the graph with index i
  float reachDistance = 0.05f;
  bool enableRotation = true;
  float rotationSpeed = 540;  // degrees per second
  // The model's own turn: while moving, the object's rotation is the heading (a turn about the
  // vertical) followed by this one.
  Quaternion modelRotation{};

 private:
  void Search();
  void Turn(Vec3 direction, float seconds);

  Vec3 destination_{};
  bool hasDestination_ = false;
  bool failed_ = false;
  int searchedMask_ = 0;
  std::vector<Vec3> corners_;
  std::size_t next_ = 0;
  Vec3 lastPosition_{};  // where the last step left the object; elsewhere means it was moved
  bool placed_ = false;
  float heading_ = 0;
  bool headingKnown_ = false;
};

}  // namespace keel
