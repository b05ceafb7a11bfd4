// Path lookups walk from the object (or the named root) down by child names.
#include "factory/SceneRef.h"

#include "engine/Scene.h"

namespace Oxbeam {

// Turns path texts from scene fields into objects, and reads fields whose name or shape differs
// between users.
keel::GameObject* SceneRef::Resolve(keel::GameObject* self, const std::string& path) {
  if (!self || path.empty()) return nullptr;
  if (path == ".") return self;
  if (path.front() != '/') return self->Find(path);
  std::string rest = path.substr(1);
  std::size_t slash = rest.find('/');
  // "/Dock/Gate" gives the root "Dock" and the rest "Gate"; "/Dock" has no second slash, so the
  // root itself is the result.
  std::string rootName = rest.substr(0, slash);
  for (const auto& root : self->GetScene()->Roots())
    if (!root->IsDestroyed() && root->Name() == rootName)
      return slash == std::string::npos ? root.get() : root->Find(rest.substr(slash + 1));
  return nullptr;
}

std::string SceneRef::Either(const keel::Json& fields, const char* a, const char* b) {
  // An empty text counts as absent, so b is read then too.
  std::string v = keel::JsonString(fields, a);
  return v.empty() ? keel::JsonString(fields, b) : v;
}

std::vector<std::string> SceneRef::Paths(const keel::Json& fields, const char* key) {
  std::vector<std::string> out;
  auto it = fields.find(key);
  if (it == fields.end()) return out;
  if (it->is_string()) out.push_back(it->get<std::string>());
  // Entries that are not text are skipped, so the result can be shorter than the list.
  if (it->is_array())
    for (const keel::Json& p : *it)
      if (p.is_string()) out.push_back(p.get<std::string>());
  return out;
}

}  // namespace Oxbeam
