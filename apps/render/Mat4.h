// Column-major 4x4 matrices for the renderer (the layout OpenGL takes as is).
#pragma once

#include <cmath>

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace Oxbeam::render {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, c);
        r.At(row, c) = s;
      }
    return r;
  }
  keel::Vec3 TransformPoint(keel::Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
  }
  keel::Vec3 Column(int c) const { return {At(0, c), At(1, c), At(2, c)}; }

  static Mat4 Translate(keel::Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
  }
  static Mat4 Scale(keel::Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
  }
  static Mat4 Rotate(keel::Quaternion q) {
    Mat4 r;
    keel::Vec3 axes[3] = {q * keel::Vec3{1, 0, 0}, q * keel::Vec3{0, 1, 0},
                          q * keel::Vec3{0, 0, 1}};
    for (int c = 0; c < 3; ++c) {
      r.At(0, c) = axes[c].x;
      r.At(1, c) = axes[c].y;
      r.At(2, c) = axes[c].z;
    }
    return r;
  }
  static Mat4 TRS(keel::Vec3 t, keel::Quaternion q, keel::Vec3 s) {
    return Translate(t) * Rotate(q) * Scale(s);
  }
  // An orthographic view along an orthonormal basis: x right, y up, z forward (depth), mapped
  // to clip space for a view of half-width halfW and half-height halfH between near and far.
  static Mat4 OrthoView(keel::Vec3 eye, keel::Vec3 right, keel::Vec3 up, keel::Vec3 forward,
                        float halfW, float halfH, float nearClip, float farClip) {
    Mat4 r;
    keel::Vec3 rows[3] = {right / halfW, up / halfH, forward * (2 / (farClip - nearClip))};
    float offsets[3] = {0, 0, -2 * nearClip / (farClip - nearClip) - 1};
    for (int row = 0; row < 3; ++row) {
      r.At(row, 0) = rows[row].x;
      r.At(row, 1) = rows[row].y;
      r.At(row, 2) = rows[row].z;
      r.At(row, 3) = -keel::Vec3::Dot(rows[row], eye) + offsets[row];
    }
    return r;
  }
};

// The inverse transpose of the upper 3x3, for normals under non-uniform scale (row-major 3x3
// returned column-major, as glUniformMatrix3fv takes it).
inline void NormalMatrix(const Mat4& a, float out[9]) {
  float m00 = a.At(0, 0), m01 = a.At(0, 1), m02 = a.At(0, 2);
  float m10 = a.At(1, 0), m11 = a.At(1, 1), m12 = a.At(1, 2);
  float m20 = a.At(2, 0), m21 = a.At(2, 1), m22 = a.At(2, 2);
  float c00 = m11 * m22 - m12 * m21, c01 = m12 * m20 - m10 * m22, c02 = m10 * m21 - m11 * m20;
  float c10 = m02 * m21 - m01 * m22, c11 = m00 * m22 - m02 * m20, c12 = m01 * m20 - m00 * m21;
  float c20 = m01 * m12 - m02 * m11, c21 = m02 * m10 - m00 * m12, c22 = m00 * m11 - m01 * m10;
  float det = m00 * c00 + m01 * c01 + m02 * c02;
  float inv = std::fabs(det) > 1e-12f ? 1 / det : 0;
  // inverse = cofactor^T / det; its transpose is the cofactor matrix / det.
  float n[3][3] = {{c00, c01, c02}, {c10, c11, c12}, {c20, c21, c22}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out[col * 3 + row] = n[row][col] * inv;
}

}  // namespace Oxbeam::render
