// A load of crushed ore on the conveyor: from the ore unloading point up to steel sorting, then
// from the sorting site to a steel line, where it goes into the input store or the smelter.
#pragma once

#include "factory/ConveyorPiece.h"

namespace Oxbeam {

class IronLine;
class IronSort;

class OreMove : public ConveyorPiece {
 public:
  static constexpr const char* kPool = "碎矿";

  // Starts the ride of a load a vehicle has just unloaded.
  void BeginInit() override;
  // The sorting site sends the ore to line i (1 or 2); any other value leaves it where it is.
  void ToChose(int i);

  IronLine* ironLine1 = nullptr;
  IronLine* ironLine2 = nullptr;
  IronSort* ironsort = nullptr;

 protected:
  void Arrive() override;

 private:
  IronLine* Line(int i);
  void AtLineEntry(IronLine* line);
};

}  // namespace Oxbeam
