// A 4x4 matrix for drawing, column-major as GL reads it. World space is Y up with
// forward +Z; GL's eye space looks down -Z, so the view matrix flips Z.
#pragma once

#include <cmath>

#include "platform/math.h"

namespace engine {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += a.at(rr, k) * b.at(k, c);
        r.at(rr, c) = s;
      }
    return r;
  }
  Vec3 transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  Vec3 transformVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }

  // Translation * rotation * scale.
  static Mat4 trs(Vec3 t, Quat q, Vec3 s) {
    Vec3 x = q * Vec3{s.x, 0, 0}, y = q * Vec3{0, s.y, 0}, z = q * Vec3{0, 0, s.z};
    Mat4 r;
    r.at(0, 0) = x.x;
    r.at(1, 0) = x.y;
    r.at(2, 0) = x.z;
    r.at(0, 1) = y.x;
    r.at(1, 1) = y.y;
    r.at(2, 1) = y.z;
    r.at(0, 2) = z.x;
    r.at(1, 2) = z.y;
    r.at(2, 2) = z.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
  }
  // The view matrix of a camera at `eye` with rotation `q` (forward +Z), in GL's eye space.
  static Mat4 view(Vec3 eye, Quat q) {
    Quat inv = q.conjugate();
    Vec3 r = inv * Vec3{1, 0, 0}, u = inv * Vec3{0, 1, 0}, f = inv * Vec3{0, 0, 1};
    Mat4 v;
    v.at(0, 0) = r.x;
    v.at(0, 1) = u.x;
    v.at(0, 2) = f.x;
    v.at(1, 0) = r.y;
    v.at(1, 1) = u.y;
    v.at(1, 2) = f.y;
    v.at(2, 0) = -r.z;
    v.at(2, 1) = -u.z;
    v.at(2, 2) = -f.z;
    Vec3 t = inv * eye;
    v.at(0, 3) = -t.x;
    v.at(1, 3) = -t.y;
    v.at(2, 3) = t.z;
    return v;
  }
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    p.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
    p.at(2, 3) = 2 * farZ * nearZ / (nearZ - farZ);
    p.at(3, 2) = -1;
    p.at(3, 3) = 0;
    return p;
  }
  // Orthographic projection of the eye-space box [l,r] x [b,t], depths n..f in front of the eye.
  static Mat4 ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.at(0, 0) = 2 / (r - l);
    o.at(1, 1) = 2 / (t - b);
    o.at(2, 2) = -2 / (f - n);
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
  }
  // General inverse (for the sky's view rays); identity if singular.
  Mat4 inverse() const;
  // The inverse transpose of the upper 3x3 (for normals), in a Mat4.
  Mat4 normalMatrix() const;
};

}  // namespace engine
