// Plane extraction (rows of the view-projection added to and taken from its last row)
// and the box test against each plane with the box corner furthest along its normal.
#include "platform/gl/frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& vp) {
  auto row = [&](int r) { return Color{vp.at(r, 0), vp.at(r, 1), vp.at(r, 2), vp.at(r, 3)}; };
  Color w = row(3);
  for (int i = 0; i < 3; ++i) {
    Color r = row(i);
    Color plus{w.r + r.r, w.g + r.g, w.b + r.b, w.a + r.a}, minus{w.r - r.r, w.g - r.g, w.b - r.b, w.a - r.a};
    planes_[i * 2] = {{plus.r, plus.g, plus.b}, plus.a};
    planes_[i * 2 + 1] = {{minus.r, minus.g, minus.b}, minus.a};
  }
  for (auto& p : planes_) {
    float l = length(p.n);
    if (l > 0) {
      p.n = p.n / l;
      p.d /= l;
    }
  }
}

bool Frustum::outside(const Bounds& b) const {
  for (const auto& p : planes_) {
    Vec3 far{p.n.x >= 0 ? b.max.x : b.min.x, p.n.y >= 0 ? b.max.y : b.min.y, p.n.z >= 0 ? b.max.z : b.min.z};
    if (dot(p.n, far) + p.d < 0) return true;
  }
  return false;
}

Bounds transformBounds(const Bounds& local, const Mat4& m) {
  Vec3 c = m.transformPoint(local.center());
  Vec3 e = local.size() * 0.5f;
  Vec3 r{std::fabs(m.at(0, 0)) * e.x + std::fabs(m.at(0, 1)) * e.y + std::fabs(m.at(0, 2)) * e.z,
         std::fabs(m.at(1, 0)) * e.x + std::fabs(m.at(1, 1)) * e.y + std::fabs(m.at(1, 2)) * e.z,
         std::fabs(m.at(2, 0)) * e.x + std::fabs(m.at(2, 1)) * e.y + std::fabs(m.at(2, 2)) * e.z};
  return {c - r, c + r};
}

}  // namespace engine
