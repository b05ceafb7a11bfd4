// Base of the drawn widgets (images and texts): a colour and whether presses may land on it.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

class Graphic : public Component {
 public:
  Color color{};
  // A press on the widget's rectangle stops here (and goes to the nearest pressable parent).
  bool raycastTarget = true;
  // Size used when the object has no RectTransform (world-space markers, plain scene widgets).
  Vec2 size{0, 0};

 protected:
  void LoadGraphic(const Json& fields);
};

}  // namespace keel
