// Scrolling by moving the content's local position; the content's pivot is taken at its top
// left, as list contents are laid out from the top.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

namespace keel {

// Scrolls a list by moving its content object, whose local position is the only record of the
// scroll offset. Vertical offsets run from 0 at the top up to the range, horizontal ones from 0 at
// the left down to minus the range. Normalised positions are computed from that offset on demand,
// and dragging and ScrollIntoView clamp to the same limits.
void ScrollRect::Load(const Json& fields) {
  vertical = JsonBool(fields, "vertical", vertical);
  horizontal = JsonBool(fields, "horizontal", horizontal);
  contentPath = JsonString(fields, "content", contentPath);
}

GameObject* ScrollRect::Content() const {
  return GetGameObject()->Find(contentPath);
}

float ScrollRect::Range(int axis) const {
  GameObject* content = Content();
  if (!content) return 0;
  UISystem& ui = GetEngine().GetUI();
  Vec2 view = ui.LocalRectOf(GetGameObject()).Size();
  Vec2 inner = ui.LocalRectOf(content).Size();
  // Content smaller than the viewport gives 0, which pins it in place and keeps the clamps' bounds
  // in order.
  return std::max(0.0f, axis == 1 ? inner.y - view.y : inner.x - view.x);
}

float ScrollRect::VerticalNormalizedPosition() const {
  GameObject* content = Content();
  float range = Range(1);
  // With nothing to scroll the list counts as being at the top, and the division by zero is
  // avoided.
  if (!content || range <= 0) return 1;
  // Local y 0 shows the top; scrolling down raises the content.
  float y = content->GetTransform().LocalPosition().y;
  // With range 400, a content y of 100 gives 0.75.
  return std::clamp(1 - y / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  GameObject* content = Content();
  if (!content) return;
  Vec3 p = content->GetTransform().LocalPosition();
  // The inverse of the getter: 0.75 with range 400 puts the content at y 100.
  p.y = (1 - std::clamp(position, 0.0f, 1.0f)) * Range(1);
  content->GetTransform().SetLocalPosition(p);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  GameObject* content = Content();
  float range = Range(0);
  if (!content || range <= 0) return 0;
  // Negated because the content moves left, to negative x, as the view moves right.
  return std::clamp(-content->GetTransform().LocalPosition().x / range, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  GameObject* content = Content();
  if (!content) return;
  Vec3 p = content->GetTransform().LocalPosition();
  p.x = -std::clamp(position, 0.0f, 1.0f) * Range(0);
  content->GetTransform().SetLocalPosition(p);
}

void ScrollRect::ScrollIntoView(GameObject* widget) {
  GameObject* content = Content();
  if (!content || !widget || !widget->IsChildOf(content)) return;
  UISystem& ui = GetEngine().GetUI();
  float scale = ui.ScaleFactor();
  // Written as a negation so that NaN is rejected along with zero and negative scales.
  if (!(scale > 0)) return;
  ScreenRect view = ui.ScreenRectOf(GetGameObject());
  ScreenRect item = ui.ScreenRectOf(widget);
  Vec3 p = content->GetTransform().LocalPosition();
  // Screen y grows upwards; raising the content moves its rows up.
  if (vertical) {
    float shift = 0;
    if (item.yMin < view.yMin) shift = view.yMin - item.yMin;
    if (item.yMax - shift > view.yMax) shift = view.yMax - item.yMax;
    // The shift is in screen pixels and the position in interface units: a row 40 pixels below the
    // view at scale 2 raises the content by 20.
    p.y = std::clamp(p.y + shift / scale, 0.0f, Range(1));
  }
  if (horizontal) {
    float shift = 0;
    if (item.xMax > view.xMax) shift = view.xMax - item.xMax;
    // Checked last so the left edge wins for an item wider than the view: view 0 to 200 and item
    // 250 to 550 first give -350, then -250, which puts the item's left edge at 0.
    if (item.xMin + shift < view.xMin) shift = view.xMin - item.xMin;
    p.x = std::clamp(p.x + shift / scale, -Range(0), 0.0f);
  }
  content->GetTransform().SetLocalPosition(p);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  GameObject* content = Content();
  if (!content) return;
  float scale = GetEngine().GetUI().ScaleFactor();
  Vec3 p = content->GetTransform().LocalPosition();
  // Pointer movement is in pixels, so at scale 2 a drag of 30 moves the content 15 units.
  if (vertical) p.y = std::clamp(p.y + e.delta.y / scale, 0.0f, Range(1));
  if (horizontal) p.x = std::clamp(p.x + e.delta.x / scale, -Range(0), 0.0f);
  content->GetTransform().SetLocalPosition(p);
}

}  // namespace keel
