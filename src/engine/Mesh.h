// A low-poly primitive an object is drawn with: shape, full extents, colour and centre offset.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

enum class MeshShape { Box, Cylinder, Cone, Sphere };

class Mesh : public Component {
 public:
  void Load(const Json& fields) override;

  static std::optional<MeshShape> ParseShape(const std::string& name);

  MeshShape shape = MeshShape::Box;
  Vec3 size{1, 1, 1};  // full extents in the object's frame; cylinder and cone axes along Y
  Color color{};
  Vec3 offset{};  // centre in the object's frame
};

}  // namespace keel
