// A plate: from the press along the belt into its line's product store.
#pragma once

#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class IronLine;

class PlateMove : public ConveyorPiece {
 public:
  static constexpr const char* kPool = "铁板";

  // Starts the plate of line i at the press.
  void init(int i);

  IronLine* ironLine1 = nullptr;
  IronLine* ironLine2 = nullptr;
};

}  // namespace Oxbeam
