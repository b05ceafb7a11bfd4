// A scrolled list: its content moves inside its own rectangle (the viewport), which clips what
// is drawn and pressed. Normalised vertical position 1 shows the top, 0 the bottom.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace keel {

class GameObject;

class ScrollRect : public Component, public PointerHandler {
 public:
  void Load(const Json& fields) override;
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;

  GameObject* Content() const;
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);
  // Scrolls as little as needed to bring a widget of the content wholly into view (as far as
  // the content's range allows), as a player drags a list to reach a row.
  void ScrollIntoView(GameObject* widget);

  bool vertical = true;
  bool horizontal = false;
  std::string contentPath = "Content";

 private:
  // How far the content can move along an axis (content size minus viewport size, at least 0).
  float Range(int axis) const;
};

}  // namespace keel
