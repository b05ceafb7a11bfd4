// Lets the player pan the main camera by dragging and zoom it with wheel or pinch steps, within
// bounds of its ground position and of its view size; a switch turns it off.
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

 private:
  bool dragging_ = false;
};

}  // namespace keel
