// A named path point of the scene: the object's name is the point's name.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Oxbeam {

class PointNode : public keel::Component {
 public:
  // The point's world position.
  keel::Vec3 Position() const { return GetTransform().Position(); }
};

}  // namespace Oxbeam
