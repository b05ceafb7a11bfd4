// Reading a widget's placement from its asset fields.
#include "engine/ui/RectTransform.h"

namespace keel {

void RectTransform::Load(const Json& fields) {
  anchorMin = JsonVec2(fields, "anchorMin", anchorMin);
  anchorMax = JsonVec2(fields, "anchorMax", anchorMax);
  pivot = JsonVec2(fields, "pivot", pivot);
  sizeDelta = JsonVec2(fields, "size", sizeDelta);
}

}  // namespace keel
