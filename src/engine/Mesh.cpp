// Mesh fields from the scene asset; an unknown shape is reported and drawn as a box.
#include "engine/Mesh.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace keel {

// Turns asset fields into a drawable primitive; shape names must match exactly, in lower case.
std::optional<MeshShape> Mesh::ParseShape(const std::string& name) {
  if (name == "box") return MeshShape::Box;
  if (name == "cylinder") return MeshShape::Cylinder;
  if (name == "cone") return MeshShape::Cone;
  if (name == "sphere") return MeshShape::Sphere;
  return std::nullopt;
}

void Mesh::Load(const Json& fields) {
  std::string name = JsonString(fields, "shape", "box");
  if (std::optional<MeshShape> parsed = ParseShape(name)) {
    shape = *parsed;
  } else {
    // The owner is only needed for the warning and may be unset, hence the question mark.
    std::string owner = GetGameObject() ? GetGameObject()->Name() : std::string("?");
    Log::Warning("Mesh on " + owner + ": unknown shape \"" + name + "\", drawn as a box");
    shape = MeshShape::Box;
  }
  // Current values serve as fallbacks, so absent fields change nothing; a malformed vector throws
  // an error naming its field.
  size = JsonVec3(fields, "size", size);
  color = JsonColor(fields, "color", color);
  offset = JsonVec3(fields, "offset", offset);
}

}  // namespace keel
