// Shared asset fields of images and texts.
#include "engine/ui/Graphic.h"

namespace keel {

void Graphic::LoadGraphic(const Json& fields) {
  color = JsonColor(fields, "color", color);
  raycastTarget = JsonBool(fields, "raycastTarget", raycastTarget);
  size = JsonVec2(fields, "size", size);
}

}  // namespace keel
