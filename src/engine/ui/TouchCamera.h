// Lets the player pan the main camera by dragging and zoom it with wheel or pinch steps, within
// bounds of its ground position and of its view size; a switch turns it off. A view that a
// scripted move left outside the bounds is brought back by the player's own steps, never by a
// jump: outside a bound, a step may only go towards it.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

class TouchCamera : public Component {
 public:
  void Load(const Json& fields) override;
  void Update() override;

  // Ground position bounds (world x, world z) and view size bounds.
  Vec2 panMin{-100, -100}, panMax{100, 100};
  float zoomMin = 10, zoomMax = 20;
  // View size change per zoom step.
  float zoomStep = 1;
  // Pixels a press must move before it pans: a finger that moves less is tapping.
  float dragThreshold = 12;

  // The bounds applied to a step from 'current' to 'wanted': a value outside [lo, hi] may move
  // towards the range but not further away from it.
  static float Bounded(float current, float wanted, float lo, float hi);

 private:
  bool dragging_ = false;
  bool panning_ = false;
  Vec2 pressAt_;
};

}  // namespace keel
