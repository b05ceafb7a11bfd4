// Widget lookups by path with one log line per missing widget.
#include "construction/PanelWidgets.h"

#include "core/UtilExtension.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

// Resolves a path below the root object to a widget and applies one change to it. Lookups go
// through Object, and a failed one is reported here; the setters then skip the null result, so
// callers need no checks of their own. The reported names and the remembered button pictures
// belong to the instance, so assigning a fresh PanelWidgets starts both anew.
void PanelWidgets::Missing(const std::string& what) {
  if (reported_.insert(what).second) keel::Log::Error(owner_ + " has no widget " + what);
}

keel::GameObject* PanelWidgets::Object(const std::string& path) {
  // A default-built instance has no root: its lookups give null without a log line.
  if (!root_) return nullptr;
  if (path.empty()) return root_;
  keel::GameObject* found = root_->Find(path);
  if (!found) Missing(path);
  return found;
}

keel::Text* PanelWidgets::TextAt(const std::string& path) {
  return Get<keel::Text>(path);
}

keel::Image* PanelWidgets::ImageAt(const std::string& path) {
  return Get<keel::Image>(path);
}

void PanelWidgets::SetText(const std::string& path, const std::string& value) {
  if (keel::Text* t = TextAt(path)) t->SetText(value);
}

void PanelWidgets::SetLocalized(const std::string& path, const std::string& key) {
  SetText(path, UtilExtension::AsLocalization(key));
}

void PanelWidgets::SetColor(const std::string& path, keel::Color color) {
  keel::GameObject* object = Object(path);
  if (!object) return;
  // An object carrying both a text and an image gets both tinted; one with neither is left alone,
  // unlogged.
  if (auto* t = object->GetComponent<keel::Text>()) t->color = color;
  if (auto* i = object->GetComponent<keel::Image>()) i->color = color;
}

void PanelWidgets::SetActive(const std::string& path, bool shown) {
  if (keel::GameObject* object = Object(path)) object->SetActive(shown);
}

void PanelWidgets::Hide(std::initializer_list<const char*> paths) {
  for (const char* path : paths) SetActive(path, false);
}

void PanelWidgets::SetFill(const std::string& path, float amount) {
  if (keel::Image* image = ImageAt(path)) image->SetFillAmount(amount);
}

void PanelWidgets::SetUsable(const std::string& path, bool usable) {
  keel::Image* image = ImageAt(path);
  if (!image) return;
  // try_emplace stores the sprite only on the first call for a path, so later calls still get the
  // button's own picture while the grey one is showing. That first call must therefore come while
  // the button wears its own picture.
  const keel::Sprite* own = usableLooks_.try_emplace(path, image->GetSprite()).first->second;
  UtilExtension::SetUsable(image, own, usable);
}

void PanelWidgets::SetIcon(const std::string& path, const std::string& sprite) {
  if (keel::Image* image = ImageAt(path)) UtilExtension::SetIcon(image, sprite);
}

keel::Button* PanelWidgets::OnClick(const std::string& path, std::function<void()> action) {
  keel::Button* button = Get<keel::Button>(path);
  if (button) button->onClick.AddListener(std::move(action));
  return button;
}

float PanelWidgets::Part(double done, double whole) {
  // Negated so that a NaN is caught too, since each comparison with NaN is false. Part(30, 120)
  // gives 0.25, Part(150, 120) is cut to 1, and a whole of 0 gives 0 instead of a division by
  // zero.
  if (!(whole > 0)) return 0;
  double part = done / whole;
  if (!(part > 0)) return 0;
  return part < 1 ? static_cast<float>(part) : 1.0f;
}

}  // namespace Oxbeam
