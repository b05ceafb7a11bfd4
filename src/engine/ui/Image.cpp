// Image fields and the lazy lookup of a sprite named in an asset.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

namespace keel {

// Reads an image's asset fields and keeps its sprite, fill and cut-out state consistent. Loading
// only stores the sprite's name; the first GetSprite call looks it up through the interface system
// and caches the result, while SetSprite bypasses that lookup. An unrecognised fill method becomes
// None, and a missing one keeps the current value.
void Image::Load(const Json& fields) {
  LoadGraphic(fields);
  spriteName_ = JsonString(fields, "sprite", spriteName_);
  resolved_ = spriteName_.empty();
  std::string method = JsonString(fields, "fillMethod", FillMethodName(fillMethod));
  if (method == "Horizontal")
    fillMethod = FillMethod::Horizontal;
  else if (method == "Vertical")
    fillMethod = FillMethod::Vertical;
  else if (method == "Radial360")
    fillMethod = FillMethod::Radial360;
  else
    fillMethod = FillMethod::None;
  fillOrigin = JsonInt(fields, "fillOrigin", fillOrigin);
  SetFillAmount(JsonFloat(fields, "fillAmount", fillAmount_));
}

const Sprite* Image::GetSprite() const {
  if (!resolved_) {
    auto* self = const_cast<Image*>(this);
    // Set before the lookup, so the search runs once and whatever it gives is kept, null included.
    self->resolved_ = true;
    if (Engine* engine = Engine::TryCurrent())
      self->sprite_ = engine->GetUI().FindSprite(spriteName_);
  }
  return sprite_;
}

void Image::SetSprite(const Sprite* sprite) {
  sprite_ = sprite;
  // Stops GetSprite from replacing this choice with a lookup by name.
  resolved_ = true;
  spriteName_ = sprite ? sprite->name : std::string();
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetCutOut(GameObject* widget) {
  cutOut_ = widget;
  cutOutAlive_ = widget ? widget->AliveToken() : nullptr;
}

GameObject* Image::CutOut() const {
  // The token is read first, so the raw pointer is handed out only while the widget lives.
  return cutOutAlive_ && *cutOutAlive_ ? cutOut_ : nullptr;
}

const char* Image::FillMethodName(FillMethod method) {
  switch (method) {
    case FillMethod::Horizontal:
      return "Horizontal";
    case FillMethod::Vertical:
      return "Vertical";
    case FillMethod::Radial360:
      return "Radial360";
    case FillMethod::None:
      break;
  }
  return "None";
}

}  // namespace keel
