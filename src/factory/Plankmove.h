// A plank: from the press along the belt into its line's product store.
#pragma once

#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class WoodLine;

class Plankmove : public ConveyorPiece {
 public:
  static constexpr const char* kPool = "木板";

  // Starts the plank of line i at the press.
  void init(int i);

  WoodLine* woodLine1 = nullptr;
  WoodLine* woodLine2 = nullptr;
};

}  // namespace Oxbeam
