// The plate rides from the press into the product store, where the forklifts take it.
#include "factory/PlateMove.h"

#include "engine/ComponentRegistry.h"
#include "factory/IronLine.h"

namespace Oxbeam {

void PlateMove::init(int i) {
  IronLine*& cached = i == 1 ? ironLine1 : ironLine2;
  if (!cached) cached = IronLine::Of(GetScene(), i);
  IronLine* line = cached;
  if (!line) return;
  PutOnConveyor();
  keel::Vec3 at = line->Traits().plateStart;
  Ride({{true, at, GetTransform().LocalEulerAngles(), {at.x, at.y, IronLine::kPlateEndZ}}},
       [this, line] {
         line->AddProduct();
         RecycleSelf();
       });
}

KEEL_REGISTER_COMPONENT(PlateMove);

}  // namespace Oxbeam
