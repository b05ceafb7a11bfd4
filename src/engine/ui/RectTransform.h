// The interface placement of a widget: anchors in its parent's rectangle, pivot and size. Its
// position relative to the anchors is the object's local position (x, y), its scale the local
// scale, so the usual transform tweens move and scale widgets.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

class RectTransform : public Component {
 public:
  void Load(const Json& fields) override;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // Size beyond the anchor box (the whole size when both anchors meet).
  Vec2 sizeDelta{100, 100};
};

}  // namespace keel
