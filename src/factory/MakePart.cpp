// The machine reads its crane's flag every frame, so it never outlives a part or misses one.
#include "factory/MakePart.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/GantryCrane.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Shows one crane's work on up to two animators. Load only stores paths and numbers and Awake
// resolves them, so Load has to run first. Update then copies the crane's state to the animators,
// and a missing animator is skipped.
void MakePart::Load(const keel::Json& fields) {
  woodPath_ = keel::JsonString(fields, "woodobj");
  ironPath_ = keel::JsonString(fields, "Ironobj");
  animPath_ = keel::JsonString(fields, "anim");
  animTPath_ = keel::JsonString(fields, "animT");
  v = keel::JsonVec3(fields, "v", v);
  i = keel::JsonInt(fields, "i", i);
}

void MakePart::Awake() {
  ComponentEx::Awake();
  keel::GameObject* self = GetGameObject();
  GetTransform().SetLocalEulerAngles(v);
  woodobj = SceneRef::Resolve(self, woodPath_);
  Ironobj = SceneRef::Resolve(self, ironPath_);
  anim = SceneRef::Get<keel::Animator>(self, animPath_);
  animT = SceneRef::Get<keel::Animator>(self, animTPath_);
  // With any other i there is no site to look up, so crane_ stays null and Update leaves both
  // animators as they are.
  const char* site = i == 1 ? Sites::WoodTransport : i == 2 ? Sites::IronTransport : nullptr;
  if (keel::GameObject* crane = site ? GetScene().FindIncludingInactive(site) : nullptr)
    crane_ = crane->GetComponent<GantryCrane>();
}

void MakePart::Update() {
  if (!crane_) return;
  const char* state = crane_->isMaking ? "Build" : "Idle";
  // The same state goes to both animators, so the two change over in the same frame.
  for (keel::Animator* a : {anim, animT})
    if (a) a->PlayOrContinue(state);
}

void MakePart::Facts(keel::Json& out) const {
  out["i"] = i;
  out["building"] = crane_ && crane_->isMaking;
}

KEEL_REGISTER_COMPONENT(MakePart);

}  // namespace Oxbeam
