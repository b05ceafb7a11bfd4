// An ingot: lifted from the smelter's outlet onto the belt, it rides to the press and becomes a
// plate there.
#pragma once

#include "engine/Routine.h"
#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class IronLine;

class IronMove : public ConveyorPiece {
 public:
  static constexpr const char* kPool = "铁锭";

  // Starts the ingot of line i at the smelter.
  void init(int i);
  // At the press: after the press's stroke the plate goes on and this ingot is done.
  keel::Routine press(int i);

  IronLine* ironLine1 = nullptr;
  IronLine* ironLine2 = nullptr;
  float time_ = 0;  // the cycle time of its line
  float bs = 0;     // its time unit

 private:
  IronLine* Line(int i);
};

}  // namespace Oxbeam
