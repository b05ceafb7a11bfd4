// The engine's component types that scene and prefab assets may name.
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/Billboard.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/Mesh.h"

namespace keel {

void RegisterEngineComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add("Camera", [] { return std::make_unique<Camera>(); });
  r.Add("UICamera", [] {
    auto c = std::make_unique<Camera>();
    c->isUICamera = true;
    return c;
  });
  r.Add("Mesh", [] { return std::make_unique<Mesh>(); });
  r.Add("Billboard", [] { return std::make_unique<Billboard>(); });
  r.Add("Animator", [] { return std::make_unique<Animator>(); });
  r.Add("Effect", [] { return std::make_unique<Effect>(); });
}

}  // namespace keel
