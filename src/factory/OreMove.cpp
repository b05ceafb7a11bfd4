// Ore on a steel line: sent by the sorting site to the line's entry, where a busy line stores
// it; a free smelter takes it in.
#include "factory/OreMove.h"

#include "factory/IronLine.h"

namespace Oxbeam {

IronLine* OreMove::Line(int i) {
  if (i != 1 && i != 2) return nullptr;
  IronLine*& line = i == 1 ? ironLine1 : ironLine2;
  if (!line) line = IronLine::Of(GetScene(), i);
  return line;
}

void OreMove::ToChose(int i) {
  IronLine* line = Line(i);
  if (!line) return;
  PutOnConveyor();
  keel::Vec3 at = line->Traits().oreStart;
  keel::Vec3 turn = GetTransform().LocalEulerAngles();
  Ride({{true, at, turn, {at.x, at.y, line->Traits().oreEntryZ}}},
       [this, line] { AtLineEntry(line); });
}

void OreMove::AtLineEntry(IronLine* line) {
  if (!line->PieceAtEntry()) {
    RecycleSelf();
    return;
  }
  keel::Vec3 p = GetTransform().LocalPosition();
  Ride({{false, {}, GetTransform().LocalEulerAngles(), {p.x, p.y, line->Traits().smelterZ}}},
       [this, line] {
         line->Smelt();
         RecycleSelf();
       });
}

}  // namespace Oxbeam
