// The engine's component types that scene and prefab assets may name.
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/Billboard.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/Mesh.h"
#include "engine/NavGraph.h"
#include "engine/NavMover.h"
#include "engine/PoseTracks.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchCamera.h"

namespace keel {

// Fills the shared component registry with one factory per type name, so a component named in an
// asset can be built from a string. The factories capture nothing and return a fresh,
// default-built object owned by the caller; two set something beyond the defaults, the camera flag
// and the layout kind. The strings are the contract with asset files, so renaming one breaks the
// assets that use it, while the C++ class behind it can change freely.
void RegisterEngineComponents() {
  // The flag outlives the call, so a second call returns before touching the registry and no name
  // is added twice.
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add("Camera", [] { return std::make_unique<Camera>(); });
  // Builds the same class as "Camera" with the flag already set, so an asset picks the interface
  // camera by type name alone.
  r.Add("UICamera", [] {
    auto c = std::make_unique<Camera>();
    c->isUICamera = true;
    return c;
  });
  r.Add("Mesh", [] { return std::make_unique<Mesh>(); });
  r.Add("Billboard", [] { return std::make_unique<Billboard>(); });
  r.Add("Animator", [] { return std::make_unique<Animator>(); });
  r.Add("Effect", [] { return std::make_unique<Effect>(); });
  r.Add("PoseTracks", [] { return std::make_unique<PoseTracks>(); });
  // Tap areas and movement.
  r.Add("BoxCollider", [] { return std::make_unique<BoxCollider>(); });
  r.Add("NavGraph", [] { return std::make_unique<NavGraph>(); });
  r.Add("NavMover", [] { return std::make_unique<NavMover>(); });
  // The interface.
  r.Add("RectTransform", [] { return std::make_unique<RectTransform>(); });
  r.Add("Image", [] { return std::make_unique<Image>(); });
  r.Add("Text", [] { return std::make_unique<Text>(); });
  r.Add("CanvasGroup", [] { return std::make_unique<CanvasGroup>(); });
  r.Add("Button", [] { return std::make_unique<Button>(); });
  r.Add("Toggle", [] { return std::make_unique<Toggle>(); });
  r.Add("ToggleGroup", [] { return std::make_unique<ToggleGroup>(); });
  r.Add("Slider", [] { return std::make_unique<Slider>(); });
  r.Add("ScrollRect", [] { return std::make_unique<ScrollRect>(); });
  r.Add("InputField", [] { return std::make_unique<InputField>(); });
  // One class serves three asset names; the kind passed to the constructor is what tells vertical,
  // horizontal and grid apart.
  r.Add("VerticalLayoutGroup", [] { return std::make_unique<LayoutGroup>(LayoutKind::Vertical); });
  r.Add("HorizontalLayoutGroup",
        [] { return std::make_unique<LayoutGroup>(LayoutKind::Horizontal); });
  r.Add("GridLayoutGroup", [] { return std::make_unique<LayoutGroup>(LayoutKind::Grid); });
  r.Add("SortingOrder", [] { return std::make_unique<SortingOrder>(); });
  r.Add("TouchCamera", [] { return std::make_unique<TouchCamera>(); });
}

}  // namespace keel
