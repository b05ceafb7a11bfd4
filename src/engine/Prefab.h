// Object templates: "Prefabs/<name>.json" holds one object tree in the scene's object format
// (name, active, position, rotation, scale, components, children), built like scene objects.
#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"

namespace keel {

class Assets;
class GameObject;
class Scene;

class Prefab {
 public:
  // True when the tree is one object in the scene's object format; otherwise says why.
  static bool Validate(const Json& tree, std::string* error);
  // The template, or null with one error log naming it (missing, not JSON, not one object).
  static const Json* Load(Assets& assets, const std::string& name);
  // A new object from a loaded template under parent, named like the template with "(Clone)"
  // after it, awake at once if it is active.
  // Null when a field of the tree cannot be read (the error names source, the asset's file).
  static GameObject* Instantiate(Scene& scene, const Json& tree, GameObject* parent = nullptr,
                                 std::string_view source = {});
};

}  // namespace keel
