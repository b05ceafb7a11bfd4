// Object references in scene and prefab fields: a path of child names from the component's own
// object, "." for the object itself, or a path from a root object when it starts with "/".
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"

namespace Oxbeam {

class SceneRef {
 public:
  // The object the path names, active or not; null when nothing has that name.
  static keel::GameObject* Resolve(keel::GameObject* self, const std::string& path);
  // The component T on the object the path names, or null.
  template <typename T>
  static T* Get(keel::GameObject* self, const std::string& path) {
    keel::GameObject* o = Resolve(self, path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // A text field that twins name differently ("woodList" on the wood side, "IronList" on the
  // steel side): the first of the two that is there.
  static std::string Either(const keel::Json& fields, const char* a, const char* b);
  // A field that holds one path or a list of paths, as paths.
  static std::vector<std::string> Paths(const keel::Json& fields, const char* key);
};

}  // namespace Oxbeam
