// Gathers the navigation input from the scene: the surface's own colliders give the
// extent; every usable collider over that extent gives triangles; tall boxes also give
// solid footprints (the convex outline of their corners seen from above).
#include "platform/recast/nav_input.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/physics.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Extent {
  float minX = kInf, minY = kInf, minZ = kInf, maxX = -kInf, maxY = -kInf, maxZ = -kInf;
  void add(Vec3 p) {
    minX = std::min(minX, p.x), minY = std::min(minY, p.y), minZ = std::min(minZ, p.z);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y), maxZ = std::max(maxZ, p.z);
  }
  bool empty() const { return !(minX <= maxX); }
  bool overlapsGround(const Extent& o) const {
    return minX <= o.maxX && o.minX <= maxX && minZ <= o.maxZ && o.minZ <= maxZ;
  }
};

// Triggers and what only stops the camera (a tree's crown, overhead) are no ground.
bool usable(const Collider& c) { return c.activeAndEnabled() && !c.isTrigger && !c.cameraOnly; }

// Walkers, and bodies that physics moves, come and go: they are no part of the ground.
bool movesByItself(const SceneObject& o, const Collider& c) {
  if (const RigidBody* body = c.attachedBody(); body && !body->isKinematic()) return true;
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p->get<NavAgent>()) return true;
  return false;
}

// One collider as world-space triangles (three points each).
struct Shape {
  std::vector<Vec3> points;
  std::vector<Vec3> corners;  // a box's eight corners (a sphere counts as its box)
  Extent extent;
  std::string problem;  // why the collider is left out, if it is
};

void boxShape(const SceneObject& o, Vec3 center, Vec3 size, Shape& s) {
  for (int i = 0; i < 8; ++i) {
    Vec3 half{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y, (i & 4 ? 0.5f : -0.5f) * size.z};
    s.corners.push_back(o.transformPoint(center + half));
  }
  // Corner i has x, y, z from bits 0, 1, 2; each face is a loop of four corners.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& f : kFaces)
    for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) s.points.push_back(s.corners[k]);
}

void meshShape(const SceneObject& o, const TriangleMesh& m, Shape& s) {
  for (std::uint32_t i : m.indices)
    if (i >= m.vertices.size()) {
      s.problem = "has a triangle index out of range";
      return;
    }
  std::vector<Vec3> world;
  world.reserve(m.vertices.size());
  for (Vec3 v : m.vertices) world.push_back(o.transformPoint(v));
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (std::size_t k = 0; k < 3; ++k) s.points.push_back(world[m.indices[t + k]]);
}

Shape shapeOf(const SceneObject& o, const Collider& c) {
  Shape s;
  const ColliderShape shape = c.shape();
  switch (shape.kind) {
    case ColliderShape::Kind::Box: boxShape(o, shape.center, shape.size, s); break;
    case ColliderShape::Kind::Sphere: boxShape(o, shape.center, Vec3::one() * (2 * shape.radius), s); break;
    case ColliderShape::Kind::Mesh:
      if (shape.mesh) meshShape(o, *shape.mesh, s);
      break;
  }
  for (Vec3 p : s.points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      s.problem = "has a point that is not a finite number";
      s.points.clear();
      return s;
    }
    s.extent.add(p);
  }
  return s;
}

// The convex outline of points seen from above (monotone chain), as x y z triples.
std::vector<float> outlineFromAbove(std::vector<Vec3> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  auto turn = [](Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  std::vector<Vec3> hull(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  std::vector<float> out;
  for (std::size_t i = 0; i + 1 < k; ++i) out.insert(out.end(), {hull[i].x, hull[i].y, hull[i].z});
  return out;
}

void report(Log& log, const SceneObject& o, const std::string& problem) {
  log.error("Navigation: a collider of '" + o.name() + "' " + problem + "; it is left out of the navigation mesh");
}

void forEachUsableCollider(const SceneObject& o, const std::function<void(const Collider&)>& fn) {
  for (const Collider* c : o.getAll<Collider>())
    if (usable(*c)) fn(*c);
}

void surfaceExtent(const SceneObject& o, Extent& e) {
  forEachUsableCollider(o, [&](const Collider& c) {
    Shape s = shapeOf(o, c);
    for (Vec3 p : s.points) e.add(p);
  });
  for (const SceneObject* child : o.children()) surfaceExtent(*child, e);
}

}  // namespace

NavInput NavInput::collect(const NavSurface& surface, float climb) {
  NavInput in;
  const SceneObject& ground = surface.object();
  Log& log = ground.engine().log();
  Extent area;
  surfaceExtent(ground, area);
  if (area.empty()) return in;
  in.minX = area.minX, in.minZ = area.minZ, in.maxX = area.maxX, in.maxZ = area.maxZ;

  ground.engine().findObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    forEachUsableCollider(o, [&](const Collider& c) {
      if (movesByItself(o, c)) return;
      Shape s = shapeOf(o, c);
      if (!s.problem.empty()) return report(log, o, s.problem);
      if (s.points.empty() || !s.extent.overlapsGround(area)) return;
      for (Vec3 p : s.points) in.triangles.insert(in.triangles.end(), {p.x, p.y, p.z});
      bool solid = !s.corners.empty() && &o != &ground && s.extent.maxY - s.extent.minY > climb;
      if (!solid) return;
      in.obstacles.push_back({outlineFromAbove(s.corners), s.extent.minX, s.extent.minZ, s.extent.maxX, s.extent.maxZ,
                              s.extent.minY, s.extent.maxY});
    });
    return false;
  });
  return in;
}

}  // namespace engine
