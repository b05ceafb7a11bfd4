// Draws a widget and its children at a sorting order of their own instead of their panel
// level's, and hit-tests them there too: a widget of a pop-up lifted to 550 is drawn, and takes
// presses, above the guide's panels (their level sorts at 500).
#pragma once

#include "engine/Component.h"

namespace keel {

class SortingOrder : public Component {
 public:
  void Load(const Json& fields) override { sortingOrder = JsonInt(fields, "sortingOrder", 0); }

  int sortingOrder = 0;
};

}  // namespace keel
