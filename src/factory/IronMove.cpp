// The ingot keeps the cycle time of its start for its own press wait.
#include "factory/IronMove.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/ComponentRegistry.h"
#include "factory/IronLine.h"
#include "factory/PlateMove.h"

namespace Oxbeam {

IronLine* IronMove::Line(int i) {
  IronLine*& line = i == 1 ? ironLine1 : ironLine2;
  if (!line) line = IronLine::Of(GetScene(), i);
  return line;
}

void IronMove::init(int i) {
  IronLine* line = Line(i);
  if (!line) return;
  PutOnConveyor();
  time_ = line->T();
  const IronLineTraits& t = line->Traits();
  keel::Vec3 turn = GetTransform().LocalEulerAngles();
  keel::Vec3 lifted{t.ingotStart.x, t.ingotY, t.ingotStart.z};
  Ride({{true, t.ingotStart, turn, lifted}, {false, {}, turn, {lifted.x, lifted.y, t.ingotPressZ}}},
       [this, line, i] {
         line->Press();
         StartRoutine("press", press(i));
       });
}

keel::Routine IronMove::press(int i) {
  bs = time_ / IronLine::kClip;
  co_await keel::Seconds{bs * IronLine::kPressClip};
  if (auto* plate = GameEntry::Pool()->CreateObj<PlateMove>(PlateMove::kPool))
    plate->init(i);
  else if (IronLine* line = Line(i))
    line->PieceLost();  // no plate to follow (the pool has said why)
  RecycleSelf();
}

KEEL_REGISTER_COMPONENT(IronMove);

}  // namespace Oxbeam
