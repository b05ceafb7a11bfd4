// The mover steps along its corners at top speed in game time. A way is searched when the
// destination or the graph mask changes, or when something else has moved the object.
#include "engine/NavMover.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavGraph.h"

namespace keel {
namespace {
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
}

void NavMover::Load(const Json& fields) {
  maxSpeed = JsonFloat(fields, "maxSpeed", maxSpeed);
  graphMask = JsonInt(fields, "graphMask", graphMask);
  reachDistance = JsonFloat(fields, "reachDistance", reachDistance);
  enableRotation = JsonBool(fields, "enableRotation", enableRotation);
  rotationSpeed = JsonFloat(fields, "rotationSpeed", rotationSpeed);
  modelRotation = Quaternion::Euler(JsonVec3(fields, "modelRotation", {}));
}

void NavMover::Facts(Json& out) const {
  if (hasDestination_) out["destination"] = {destination_.x, destination_.y, destination_.z};
  out["reached"] = ReachedDestination();
  out["canMove"] = canMove;
  if (failed_) out["pathFailed"] = true;
}

void NavMover::SetDestination(Vec3 destination) {
  bool same = hasDestination_ && Vec3::Distance(destination, destination_) < 1e-4f &&
              searchedMask_ == graphMask;
  destination_ = destination;
  hasDestination_ = true;
  if (!same) Search();
}

bool NavMover::ReachedDestination() const {
  return hasDestination_ &&
         Vec3::Distance(GetTransform().Position(), destination_) <= reachDistance;
}

void NavMover::Search() {
  searchedMask_ = graphMask;
  corners_.clear();
  next_ = 0;
  Vec3 from = GetTransform().Position();
  lastPosition_ = from;
  placed_ = true;
  // The graph whose roads pass nearest the start carries the agent.
  NavGraph* best = nullptr;
  float bestDistance = 0;
  for (NavGraph* g : NavGraph::Enabled()) {
    if (!g->Selected(GetScene(), graphMask)) continue;
    float d = g->DistanceToGraph(from);
    if (!best || d < bestDistance) {
      best = g;
      bestDistance = d;
    }
  }
  bool found = best && best->FindPath(from, destination_, &corners_);
  if (found) {
    failed_ = false;
    return;
  }
  corners_.clear();
  if (!failed_) {
    char text[160];
    std::snprintf(text, sizeof text, ": no way from (%.2f, %.2f, %.2f) to (%.2f, %.2f, %.2f)%s",
                  from.x, from.y, from.z, destination_.x, destination_.y, destination_.z,
                  best ? "" : " (no navigation graph in its mask)");
    Log::Error("NavMover on " + GetGameObject()->Name() + text);
  }
  failed_ = true;
}

void NavMover::Update() {
  if (!hasDestination_) return;
  Transform& t = GetTransform();
  Vec3 here = t.Position();
  // Placed somewhere else since the last step (taken from a pool, put at a spawn point): the
  // old way no longer starts here.
  if (placed_ && Vec3::Distance(here, lastPosition_) > 1e-3f) Search();
  if (!canMove || failed_) return;
  float budget = maxSpeed * static_cast<float>(GetEngine().GetTime().deltaTime);
  Vec3 moved{};
  while (budget > 0 && next_ < corners_.size()) {
    Vec3 to = corners_[next_] - here;
    float length = to.Length();
    if (length <= budget) {
      here = corners_[next_++];
      budget -= length;
      moved += to;
    } else {
      Vec3 step = to * (budget / length);
      here += step;
      moved += step;
      budget = 0;
    }
  }
  t.SetPosition(here);
  lastPosition_ = here;
  placed_ = true;
  if (enableRotation && moved.Length() > 1e-5f)
    Turn(moved, static_cast<float>(GetEngine().GetTime().deltaTime));
}

void NavMover::Turn(Vec3 direction, float seconds) {
  if (std::fabs(direction.x) + std::fabs(direction.z) < 1e-6f) return;
  // Heading about the vertical: 0 looks along +Z, 90 along +X.
  float want = std::atan2(direction.x, direction.z) * kRad2Deg;
  if (!headingKnown_) {
    heading_ = want;
    headingKnown_ = true;
  } else {
    float diff = std::remainder(want - heading_, 360.0f);
    float step = rotationSpeed * seconds;
    heading_ += std::fabs(diff) <= step ? diff : (diff > 0 ? step : -step);
  }
  GetTransform().SetRotation(Quaternion::AngleAxis(heading_, {0, 1, 0}) * modelRotation);
}

}  // namespace keel
