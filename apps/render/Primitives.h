// Unit primitives for the scene's meshes: positions and normals, centred at the origin with
// full extents of 1 (cylinder and cone axes along Y, the cone's tip at +Y).
#pragma once

#include <vector>

#include "engine/Mesh.h"

namespace Oxbeam::render {

struct Vertex {
  float px, py, pz;
  float nx, ny, nz;
};

// Triangles, three vertices each.
std::vector<Vertex> BuildPrimitive(keel::MeshShape shape);

}  // namespace Oxbeam::render
