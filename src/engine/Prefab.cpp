// Template checks walk the whole tree once per template; a broken template is reported once.
#include "engine/Prefab.h"

#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace keel {
namespace {
// Checks a node, then its children depth first, and stops at the first fault, so error holds a
// single reason. where is the path of the parent, because a node's own name is not known to be
// usable until it has been checked.
bool Check(const Json& node, const std::string& where, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = where + ": " + why;
    return false;
  };
  if (!node.is_object()) return fail("not an object");
  auto name = node.find("name");
  if (name == node.end() || !name->is_string()) return fail("no name");
  // The path grows by one name per level: a child Lid of the root Chest becomes "/Chest/Lid".
  std::string here = where + "/" + name->get<std::string>();
  for (const char* key : {"position", "rotation", "scale"})
    if (auto it = node.find(key); it != node.end())
      if (!it->is_array() || it->size() != 3)
        return fail(std::string(key) + " is not three numbers");
  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) return fail("components is not a list");
    for (const Json& c : *it)
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return fail("a component without a type on " + here);
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) return fail("children is not a list");
    for (const Json& child : *it)
      if (!Check(child, here, error)) return false;
  }
  return true;
}
}  // namespace

bool Prefab::Validate(const Json& tree, std::string* error) {
  return Check(tree, "", error);
}

const Json* Prefab::Load(Assets& assets, const std::string& name) {
  // Shared by all calls for the life of the process. The asset root is part of the key, so the
  // same name under another root is reported separately. Only the log is limited this way: a
  // broken template is checked again and gives null on every call.
  static std::set<std::string> reported;
  const Json* tree = assets.Load(AssetKind::Prefab, name);
  if (!tree) return nullptr;  // the asset facility has said why
  std::string error;
  if (!Validate(*tree, &error)) {
    if (reported.insert(assets.Root().string() + "|" + name).second)
      Log::Error("prefab " + Assets::RelativePath(AssetKind::Prefab, name) +
                 " is not one object tree (" + error + ")");
    return nullptr;
  }
  return tree;
}

GameObject* Prefab::Instantiate(Scene& scene, const Json& tree, GameObject* parent,
                                std::string_view source) {
  // Validate is not run here; a tree that did not come through Load should be validated by the
  // caller first.
  return scene.Instantiate(tree, parent, true, source);
}

}  // namespace keel
