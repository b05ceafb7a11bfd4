// Low-poly shapes: 16 sides for round ones is enough for a shipyard seen from 75 units up.
#include "Primitives.h"

#include <cmath>

namespace Oxbeam::render {
namespace {

// Generates triangle lists for unit-sized shapes, with a normal at each vertex. BuildPrimitive
// picks the generator, and the generators append through Tri, with Quad cutting a flat face into
// two triangles; a cone is a cylinder with a top radius of zero. Vertices are not shared between
// triangles, and the winding is not uniform, so the shapes have to be drawn without face culling.
constexpr int kSides = 16;
constexpr float kPi = 3.14159265358979f;

void Tri(std::vector<Vertex>& out, keel::Vec3 a, keel::Vec3 b, keel::Vec3 c, keel::Vec3 na,
         keel::Vec3 nb, keel::Vec3 nc) {
  out.push_back({a.x, a.y, a.z, na.x, na.y, na.z});
  out.push_back({b.x, b.y, b.z, nb.x, nb.y, nb.z});
  out.push_back({c.x, c.y, c.z, nc.x, nc.y, nc.z});
}

// The corners must follow the outline in order, since the cut runs from a to c.
void Quad(std::vector<Vertex>& out, keel::Vec3 a, keel::Vec3 b, keel::Vec3 c, keel::Vec3 d,
          keel::Vec3 n) {
  Tri(out, a, b, c, n, n, n);
  Tri(out, a, c, d, n, n, n);
}

std::vector<Vertex> Box() {
  std::vector<Vertex> out;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      keel::Vec3 n, u, v;
      if (axis == 0) n = {sign, 0, 0}, u = {0, 1, 0}, v = {0, 0, 1};
      if (axis == 1) n = {0, sign, 0}, u = {0, 0, 1}, v = {1, 0, 0};
      if (axis == 2) n = {0, 0, sign}, u = {1, 0, 0}, v = {0, 1, 0};
      // n keeps its unit length as the normal; half of it is the centre of the face. u and v do
      // not depend on sign, so opposite faces wind the same way and one of each pair faces inward.
      keel::Vec3 c = n * 0.5f;
      u = u * 0.5f;
      v = v * 0.5f;
      Quad(out, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  return out;
}

// Index kSides comes round to index 0 again, up to rounding, which closes the shell.
keel::Vec3 Ring(int i, float radius, float y) {
  float a = 2 * kPi * static_cast<float>(i) / kSides;
  return {std::cos(a) * radius, y, std::sin(a) * radius};
}

std::vector<Vertex> Cylinder(float topRadius) {
  std::vector<Vertex> out;
  const float slope = 0.5f - topRadius;  // the side normal leans up as the side narrows
  for (int i = 0; i < kSides; ++i) {
    keel::Vec3 b0 = Ring(i, 0.5f, -0.5f), b1 = Ring(i + 1, 0.5f, -0.5f);
    keel::Vec3 t0 = Ring(i, topRadius, 0.5f), t1 = Ring(i + 1, topRadius, 0.5f);
    keel::Vec3 n0 = keel::Vec3{b0.x, slope, b0.z}.Normalized();
    keel::Vec3 n1 = keel::Vec3{b1.x, slope, b1.z}.Normalized();
    Tri(out, b0, b1, t1, n0, n1, n1);
    // At radius 0, t0 and t1 meet in the tip, so this triangle and the top cap would have no area.
    if (topRadius > 0) Tri(out, b0, t1, t0, n0, n1, n0);
    Tri(out, {0, -0.5f, 0}, b1, b0, {0, -1, 0}, {0, -1, 0}, {0, -1, 0});
    if (topRadius > 0) Tri(out, {0, 0.5f, 0}, t0, t1, {0, 1, 0}, {0, 1, 0}, {0, 1, 0});
  }
  return out;
}

std::vector<Vertex> Sphere() {
  std::vector<Vertex> out;
  const int rings = kSides / 2;
  auto point = [&](int ring, int side) {
    // With 8 rings, ring 0 is the pole at -Y, ring 4 the equator and ring 8 the pole at +Y. The
    // points have length 1, so they serve as normals directly and are halved for positions.
    float lat = kPi * (static_cast<float>(ring) / rings - 0.5f);
    float lon = 2 * kPi * static_cast<float>(side) / kSides;
    return keel::Vec3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < kSides; ++s) {
      keel::Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
      Tri(out, a * 0.5f, b * 0.5f, c * 0.5f, a, b, c);
      Tri(out, a * 0.5f, c * 0.5f, d * 0.5f, a, c, d);
    }
  return out;
}

}  // namespace

std::vector<Vertex> BuildPrimitive(keel::MeshShape shape) {
  switch (shape) {
    case keel::MeshShape::Box:
      return Box();
    case keel::MeshShape::Cylinder:
      return Cylinder(0.5f);
    case keel::MeshShape::Cone:
      return Cylinder(0);
    case keel::MeshShape::Sphere:
      return Sphere();
  }
  // A value outside the enumerators is built as a box, so the caller still gets triangles.
  return Box();
}

}  // namespace Oxbeam::render
