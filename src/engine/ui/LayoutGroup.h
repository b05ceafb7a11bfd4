// Lays out a widget's active children in a column, a row or a grid from its top-left corner,
// and can size itself to fit them (list contents in scrolled lists). Rebuilt after every frame
// and on demand with RebuildLayout.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

class GameObject;

enum class LayoutKind { Vertical, Horizontal, Grid };

class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(LayoutKind kind = LayoutKind::Vertical) : kind(kind) {}
  void Load(const Json& fields) override;
  void LateUpdate() override { Rebuild(); }

  // Places the children now (and grows or shrinks the group when fitContent).
  void Rebuild();
  // Rebuilds every layout group at and below the object, the innermost first.
  static void RebuildLayout(GameObject* object);

  LayoutKind kind;
  float spacing = 0;
  Vec2 gridSpacing{0, 0};
  float paddingLeft = 0, paddingTop = 0;
  Vec2 cellSize{100, 100};
  int columns = 0;  // grid: 0 fits as many as the width allows
  bool fitContent = false;

 private:
  // Places the children; returns the content's extent along the stacking axis (-1: no child).
  float Place();
};

}  // namespace keel
