// Quaternion arithmetic and the Z-X-Y Euler convention.
#include "engine/Quaternion.h"

#include <cmath>
#include <numbers>

namespace keel {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

// fmod keeps the sign, so -90 stays -90 and the added turn makes it 270. A tiny negative angle
// would land at or just under 360; the snap returns it to 0 and keeps the result below 360.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f) d = 0;  // snap values that only differ from 0 by rounding
  return d;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
  Vec3 a = axis.Normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

// The product applies o first and then this rotation, so the order of the factors matters.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q) with two cross products. It holds for unit
// quaternions only.
Vec3 Quaternion::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quaternion Quaternion::Euler(Vec3 d) {
  Quaternion qx = AngleAxis(d.x, {1, 0, 0});
  Quaternion qy = AngleAxis(d.y, {0, 1, 0});
  Quaternion qz = AngleAxis(d.z, {0, 0, 1});
  // The rightmost factor acts first: Z, then X, then Y. EulerAngles takes apart this same order,
  // so the two must change together.
  return qy * qx * qz;
}

Vec3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float m02 = 2 * (x * z + w * y);
  float m12 = 2 * (y * z - w * x);
  float m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m20 = 2 * (x * z - w * y);
  float m00 = 1 - 2 * (y * y + z * z);
  float sx = -m12;
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With X near 90 or -90 degrees, Y and Z turn about the same line and cannot be told apart. Z
    // is set to 0 and Y takes the whole turn: Euler (90, 30, 10) reads back as about (90, 20, 0).
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.Length() < 1e-6f) return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  // up runs along forward, so their cross product gives no right-hand direction.
  if (r.Length() < 1e-6f) r = {1, 0, 0};
  Vec3 u = Vec3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float trace = r.x + u.y + f.z;
  Quaternion q;
  // Each branch takes its root from a component that is not near zero, so the divisions by s stay
  // stable. Looking along -Z gives trace -1 and takes the u.y branch: s is 4 and the result (0, 1,
  // 0, 0), a half turn about Y.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q;
}

}  // namespace keel
