// A load of crushed ore on the conveyor: from the ore unloading point up to steel sorting.
#pragma once

#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class OreMove : public ConveyorPiece {
 public:
  // Starts the ride of a load a vehicle has just unloaded.
  void BeginInit();

 protected:
  void Arrive() override;
};

}  // namespace Oxbeam
