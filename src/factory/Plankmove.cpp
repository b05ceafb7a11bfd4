// The plank rides from the press into the product store, where the forklifts take it.
#include "factory/Plankmove.h"

#include "engine/ComponentRegistry.h"
#include "factory/SiteNames.h"
#include "factory/WoodLine.h"

namespace Oxbeam {

void Plankmove::init(int i) {
  WoodLine*& cached = i == 1 ? woodLine1 : woodLine2;
  if (!cached) cached = WoodLine::Of(GetScene(), i);
  WoodLine* line = cached;
  if (!line) return;
  PutOnConveyor();
  float x = line->pointX;
  Ride({{true, {x, WoodLine::kBeltY, 23.6f}, {90, 0, 90}, {x, WoodLine::kBeltY, 29.0f}}},
       [this, line] {
         line->AddProduct();
         if (line->Traits().tutorial) MarkFlag(GuideFlags::PlankStored);
         RecycleSelf();
       });
}

KEEL_REGISTER_COMPONENT(Plankmove);

}  // namespace Oxbeam
