// A log on the conveyor: from the wood unloading point up the ramp to wood sorting, then from
// the sorting site to a wood line, where it goes into the input store or on to the saw.
#pragma once

#include "engine/Routine.h"
#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class WoodLine;
class WoodSort;

class Woodmove : public ConveyorPiece {
 public:
  static constexpr const char* kPool = "木材";

  // Starts the ride of a log a vehicle has just unloaded.
  void BeginInit() override;
  // The sorting site sends the log to line i (1 or 2); any other value leaves it where it is.
  void ToChose(int i);
  // Line i takes the log from its input store to the saw.
  void BeginInitT(int i);
  // At the saw: a quarter cycle later the cut log goes on and this log is done.
  keel::Routine cuting(int i);

  WoodLine* woodLine1 = nullptr;
  WoodLine* woodLine2 = nullptr;
  WoodSort* woodSort = nullptr;
  float time1 = 0;  // the cycle time of its line

 protected:
  void Arrive() override;

 private:
  WoodLine* Line(int i);
  void AtLineEntry(WoodLine* line, int i);
  void AtSaw(WoodLine* line, int i, bool fromEntry);
};

}  // namespace Oxbeam
