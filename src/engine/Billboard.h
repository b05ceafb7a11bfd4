// Turns its object to face the main camera after every frame (markers and pop-up texts).
#pragma once

#include "engine/Component.h"

namespace keel {

class Billboard : public Component {
 public:
  void LateUpdate() override { FaceCamera(); }
  // Gives the object the main camera's world rotation, so it lies parallel to the screen.
  void FaceCamera();
};

}  // namespace keel
