// The engine's component types that scene and prefab assets may name.
#include "engine/EngineComponents.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"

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
}

}  // namespace keel
