// A log on the conveyor: from the wood unloading point up the ramp to wood sorting.
#pragma once

#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class Woodmove : public ConveyorPiece {
 public:
  // Starts the ride of a log a vehicle has just unloaded.
  void BeginInit();

 protected:
  void Arrive() override;
};

}  // namespace Oxbeam
