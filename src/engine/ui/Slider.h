// A value between a minimum and a maximum, set by pressing or dragging along the widget.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace keel {

class Slider : public Selectable {
 public:
  void Load(const Json& fields) override;
  void Awake() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

  float Value() const { return value_; }
  void SetValue(float value);
  float NormalizedValue() const;

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  // The image filled to the value (path relative to the slider's object).
  std::string fillPath;
  UIEvent<float> onValueChanged;

 private:
  void SetFromPointer(Vec2 screen);
  void ShowValue();
  float value_ = 0;
};

}  // namespace keel
