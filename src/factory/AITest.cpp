// The test agent registers itself as if a pool had made it, so it moves and arrives like any
// factory agent.
#include "factory/AITest.h"

#include "core/GameEntry.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "factory/PointManager.h"
#include "factory/SceneRef.h"

namespace Oxbeam {

void AITest::Load(const keel::Json& fields) {
  axePath_ = keel::JsonString(fields, "axe", "");
}

void AITest::Start() {
  OnCreate("fammon");
  keel::Animator* axe = SceneRef::Get<keel::Animator>(GetGameObject(), axePath_);
  SetPos(GameEntry::Point()->FindNode("木材采集区存放点1"), PathRange::外围, [this, axe] {
    PlayAnim("Cut");
    if (axe) axe->Play("Cut");
  });
}

KEEL_REGISTER_COMPONENT(AITest);

}  // namespace Oxbeam
