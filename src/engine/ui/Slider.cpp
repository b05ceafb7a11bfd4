// Slider value rules and the fill image that shows it.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace keel {

// Keeps a slider's value within its bounds and mirrors it in a fill image. A pointer position
// becomes a fraction of the widget's width, then a value for SetValue, which updates the image
// before telling listeners.
void Slider::Load(const Json& fields) {
  Selectable::Load(fields);
  minValue = JsonFloat(fields, "min", minValue);
  maxValue = std::max(minValue, JsonFloat(fields, "max", maxValue));
  wholeNumbers = JsonBool(fields, "wholeNumbers", wholeNumbers);
  fillPath = JsonString(fields, "fill", fillPath);
  value_ = std::clamp(JsonFloat(fields, "value", value_), minValue, maxValue);
}

float Slider::NormalizedValue() const {
  // An empty range shows as an empty fill rather than dividing by zero.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float value) {
  // The bounds are sorted here because std::clamp requires low not above high.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) value = std::round(value);
  // Compared after rounding, so with whole numbers a drag from 3.4 to 3.2 stays at 3 and raises no
  // event.
  if (value == value_) return;
  value_ = value;
  ShowValue();
  onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(Vec2 screen) {
  if (!IsInteractable()) return;
  ScreenRect r = GetEngine().GetUI().ScreenRectOf(GetGameObject());
  if (r.Width() <= 0) return;
  float t = std::clamp((screen.x - r.xMin) / r.Width(), 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::ShowValue() {
  if (fillPath.empty() || !GetGameObject()) return;
  if (GameObject* fill = GetGameObject()->Find(fillPath))
    if (auto* image = fill->GetComponent<Image>()) image->SetFillAmount(NormalizedValue());
}

}  // namespace keel
