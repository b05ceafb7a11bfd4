// Rotations: quaternions built from and taken apart into Euler angles (Z, then X, then Y).
#pragma once

#include "engine/Vector.h"

namespace keel {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vec3 axis);
  // Euler angles in degrees, applied Z first, then X, then Y.
  static Quaternion Euler(Vec3 degrees);
  Vec3 EulerAngles() const;  // each in [0, 360)
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion operator*(const Quaternion& o) const;
  Vec3 operator*(Vec3 v) const;  // rotates v
  static Quaternion LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
};

}  // namespace keel
