// The cut log waits a quarter of line 1's cycle at the saw (on both lines), rides to the press,
// and is pressed for half its own line's cycle.
#include "factory/WoodHalfmove.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "factory/Plankmove.h"
#include "factory/SiteNames.h"
#include "factory/WoodLine.h"

namespace Oxbeam {
WoodLine* WoodHalfmove::Line(int i) {
  WoodLine*& line = i == 1 ? woodLine1 : woodLine2;
  if (!line) line = WoodLine::Of(GetScene(), i);
  return line;
}

void WoodHalfmove::init(int i) {
  WoodLine* line = Line(i);
  if (!line) return;
  PutOnConveyor();
  GetTransform().SetLocalEulerAngles({0, 90, 0});
  time_ = line->T();
  GetTransform().SetPosition({line->pointX, WoodLine::kBeltY, line->Traits().halfStartZ});
  StartRoutine("ride", ToPress(i));
}

keel::Routine WoodHalfmove::ToPress(int i) {
  BuildingTData* line1 = GameEntry::Data()->GetBuildingTData(Sites::WoodLine1);
  co_await keel::Seconds{(line1 ? line1->Time() : 0) * GameEntry::Data()->TimeHalfNum() * 0.25};
  WoodLine* line = Line(i);
  keel::Vec3 p = GetTransform().LocalPosition();
  Ride({{false, {}, {0, 90, 0}, {p.x, p.y, WoodLine::kPressZ}}}, [this, line, i] {
    line->press();
    StartRoutine("press", press(i));
  });
}

keel::Routine WoodHalfmove::press(int i) {
  co_await keel::Seconds{time_ * 0.5};
  WoodLine* line = Line(i);
  auto* plank = GameEntry::Pool()->CreateObj<Plankmove>(Plankmove::kPool);
  if (plank) {
    if (line->Traits().tutorial)
      plank->GetGameObject()->SetName(MarkFirst(GuideFlags::FirstPlank) ? "引导木板" : "木板");
    plank->init(i);
  }  // else no plank to follow (the pool has said why)
  line->HalfLogPressed(plank != nullptr);
  RecycleSelf();
}

KEEL_REGISTER_COMPONENT(WoodHalfmove);

}  // namespace Oxbeam
