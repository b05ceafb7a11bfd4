// Column, row and grid placement measured in the group's own units.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace keel {

// Positions a group's active children and can then resize the group around them. Place measures
// the group, walks the children in order and returns the extent they use; Rebuild compares that
// extent with the present size and, after a resize, places them once more. Scrolled lists depend
// on the resulting size for their range.
void LayoutGroup::Load(const Json& fields) {
  spacing = JsonFloat(fields, "spacing", spacing);
  gridSpacing = JsonVec2(fields, "gridSpacing", gridSpacing);
  paddingLeft = JsonFloat(fields, "paddingLeft", paddingLeft);
  paddingTop = JsonFloat(fields, "paddingTop", paddingTop);
  cellSize = JsonVec2(fields, "cellSize", cellSize);
  columns = JsonInt(fields, "columns", columns);
  fitContent = JsonBool(fields, "fitContent", fitContent);
}

void LayoutGroup::RebuildLayout(GameObject* object) {
  if (!object) return;
  // Children go first because an inner group may resize itself, and the outer group has to measure
  // the final size.
  for (std::size_t i = 0; i < object->ChildCount(); ++i) RebuildLayout(object->GetChild(i));
  for (LayoutGroup* g : object->GetComponents<LayoutGroup>()) g->Rebuild();
}

void LayoutGroup::Rebuild() {
  float extent = Place();
  // A negative extent means there was no active child; the group then keeps its size instead of
  // collapsing.
  if (!fitContent || extent < 0) return;
  auto* rt = GetGameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  ScreenRect area = GetEngine().GetUI().LocalRectOf(GetGameObject());
  // A vertical group 100 high with 5 top padding, two children of 40 and spacing 10 has extent 95,
  // so the change is -5. Adding the difference to sizeDelta works for stretched anchors too, where
  // sizeDelta is not the whole size. Grids adjust their height only.
  float change = kind == LayoutKind::Horizontal ? extent - area.Width() : extent - area.Height();
  if (std::abs(change) < 1e-4f) return;
  if (kind == LayoutKind::Horizontal)
    rt->sizeDelta.x += change;
  else
    rt->sizeDelta.y += change;
  // The group moved its own edges; place the children again against them.
  Place();
}

float LayoutGroup::Place() {
  GameObject* self = GetGameObject();
  UISystem& ui = GetEngine().GetUI();
  ScreenRect area = ui.LocalRectOf(self);
  float x = area.xMin + paddingLeft, y = area.yMax - paddingTop;
  float extent = 0;
  int index = 0;
  int perRow = columns;
  // Width 320, left padding 10, cells of 100 and gaps of 10 give 320 / 110, so 2 columns. The
  // extra gap in the numerator is there because the last cell needs none after it. At least one
  // column is kept.
  if (kind == LayoutKind::Grid && perRow <= 0)
    perRow = std::max(1, static_cast<int>(std::floor((area.Width() - paddingLeft + gridSpacing.x) /
                                                     (cellSize.x + gridSpacing.x))));
  for (std::size_t i = 0; i < self->ChildCount(); ++i) {
    GameObject* child = self->GetChild(i);
    // Skipped children do not advance the index or the running position, so they leave no gap.
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    if (kind == LayoutKind::Grid)
      if (auto* rt = child->GetComponent<RectTransform>()) rt->sizeDelta = cellSize;
    ScreenRect r = ui.LocalRectOf(child);
    Vec3 scale = child->GetTransform().LocalScale();
    Vec2 size{r.Width() * scale.x, r.Height() * scale.y};
    // Where the child's top-left corner goes, in the group's units.
    Vec2 topLeft;
    if (kind == LayoutKind::Vertical) {
      topLeft = {x, y};
      y -= size.y + spacing;
      // The step above added a gap after this child too; it is taken off so the extent ends at the
      // child's edge.
      extent = area.yMax - y - spacing;
    } else if (kind == LayoutKind::Horizontal) {
      topLeft = {x, y};
      x += size.x + spacing;
      extent = x - area.xMin - spacing;
    } else {
      int col = index % perRow, row = index / perRow;
      topLeft = {x + col * (cellSize.x + gridSpacing.x), y - row * (cellSize.y + gridSpacing.y)};
      extent = paddingTop + (row + 1) * cellSize.y + row * gridSpacing.y;
    }
    ++index;
    // Shift the child so that its rectangle's top-left lands there.
    Vec2 pivotNow = ui.ParentLocalPointOf(child);
    // The rectangle is relative to the child's pivot in its own units, hence the scaling before it
    // is added to the pivot's place in the group.
    Vec2 cornerNow{pivotNow.x + r.xMin * scale.x, pivotNow.y + r.yMax * scale.y};
    Vec3 lp = child->GetTransform().LocalPosition();
    child->GetTransform().SetLocalPosition(
        {lp.x + topLeft.x - cornerNow.x, lp.y + topLeft.y - cornerNow.y, lp.z});
  }
  if (index == 0) return -1;
  return extent;
}

}  // namespace keel
