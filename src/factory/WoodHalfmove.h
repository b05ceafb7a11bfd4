// A cut log: from the saw along the belt to the press, where it becomes a plank.
#pragma once

#include "engine/Routine.h"
#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class WoodLine;

class WoodHalfmove : public ConveyorPiece {
 public:
  static constexpr const char* kPool = "一半木材";

  // Starts the cut log of line i at the saw.
  void init(int i);
  // At the press: half a cycle later the plank goes on and this cut log is done.
  keel::Routine press(int i);

  WoodLine* woodLine1 = nullptr;
  WoodLine* woodLine2 = nullptr;
  float time_ = 0;  // the cycle time of its line

 private:
  WoodLine* Line(int i);
  keel::Routine ToPress(int i);
};

}  // namespace Oxbeam
