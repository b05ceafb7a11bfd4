// Component helpers that reach the scene and the engine.
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace keel {

// Token holders share ownership of the flag, so they can still read it, now false, after the
// component is gone.
Component::~Component() {
  *alive_ = false;
}

Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}
// Needs a component already attached to an object in a scene; GetEngine and the routine calls
// depend on this too.
Scene& Component::GetScene() const {
  return *gameObject_->GetScene();
}
Engine& Component::GetEngine() const {
  return GetScene().GetEngine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The scene hears only of real changes, after the field is updated. Before attachment just the
  // field changes.
  if (gameObject_ && !destroyed_) GetScene().EnableChanged(this);
}

bool Component::IsActiveAndEnabled() const {
  // onEnableCalled_ keeps this false until the component has actually been enabled by the scene.
  return !destroyed_ && enabled_ && onEnableCalled_ && gameObject_->ActiveInHierarchy();
}

void Component::StartRoutine(const std::string& name, Routine routine) {
  // Like a mainstream engine, an inactive object cannot start routines.
  if (destroyed_ || !gameObject_->ActiveInHierarchy()) return;
  GetEngine().Routines().Start(this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
  GetEngine().Routines().Stop(this, name);
}
void Component::StopAllRoutines() {
  GetEngine().Routines().StopAll(this);
}

}  // namespace keel
