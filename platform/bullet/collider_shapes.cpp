// Making Bullet shapes from collider settings. Mesh data from the scene is checked:
// triangles with an index out of range, a coordinate that is not a number or no area
// are left out, and a mesh with nothing left makes no shape.
#include "platform/bullet/collider_shapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "platform/bullet/bullet_math.h"

namespace engine::bullet {

namespace {

// Turns collider settings into Bullet shapes, applying the object's scale. Boxes and spheres are
// built directly, while meshes go through meshFor, which shares one built triangle mesh among
// colliders and lets each wrap it in its own scale. The cache holds weak references, so the
// handles keep a built mesh alive. Rejected input gives a handle without a shape and a reason in
// problem.
constexpr float kThinnest = 0.005f;  // half-extent given to a flat box
constexpr float kMargin = 0.04f;     // Bullet's usual collision margin

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Bullet keeps pointers into these buffers instead of copying them, so everything lives together.
// Members are destroyed in reverse order: the shape goes before the arrays it reads, and those
// before the vectors. Holding source also keeps the mesh's address, the cache key, from being
// reused while this exists.
struct ColliderShapes::BuiltMesh {
  std::shared_ptr<const TriangleMesh> source;
  std::vector<float> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

ShapeHandle ColliderShapes::make(const ColliderShape& s, Vec3 scale, std::string& problem) {
  ShapeHandle out;
  if (!finite(scale) || !finite(s.center)) {
    problem = "its transform or centre is not a number";
    return out;
  }
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      if (!finite(s.size)) {
        problem = "its size is not a number";
        return out;
      }
      Vec3 half = engine::scale(s.size, scale) * 0.5f;
      // Mirrored scales give negative halves, hence fabs. A size of 2, 1, 0 at scale 1 becomes
      // halves 1, 0.5, 0.005, and the margin drops to 0.001.
      half = {std::max(std::fabs(half.x), kThinnest), std::max(std::fabs(half.y), kThinnest),
              std::max(std::fabs(half.z), kThinnest)};
      auto box = std::make_unique<btBoxShape>(toBt(half));
      // The margin lies inside the box; keep it small against thin boxes.
      box->setMargin(std::min(kMargin, 0.2f * std::min({half.x, half.y, half.z})));
      out.shape = std::move(box);
      return out;
    }
    case ColliderShape::Kind::Sphere: {
      // A Bullet sphere can't be stretched, so the largest axis wins: radius 0.5 under scale 1,
      // -3, 2 gives 1.5.
      float biggest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
      float r = s.radius * biggest;
      // Written as a negation so that a NaN radius fails too.
      if (!(r > 0) || !std::isfinite(r)) {
        problem = "its radius is not above zero";
        return out;
      }
      out.shape = std::make_unique<btSphereShape>(r);
      return out;
    }
    case ColliderShape::Kind::Mesh: {
      // The scaled shape divides by each scale component when queried, so zero can't pass.
      // Negative scales may.
      if (scale.x == 0 || scale.y == 0 || scale.z == 0) {
        problem = "it is scaled to nothing";
        return out;
      }
      std::shared_ptr<BuiltMesh> built = meshFor(s.mesh, problem);
      if (!built) return out;
      out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(built->shape.get(), toBt(scale));
      // The scaled shape only points at the built one and doesn't own it; the handle must hold
      // this reference for as long as the shape is used.
      out.source = std::move(built);
      return out;
    }
  }
  return out;
}

std::shared_ptr<ColliderShapes::BuiltMesh> ColliderShapes::meshFor(const std::shared_ptr<const TriangleMesh>& mesh,
                                                                   std::string& problem) {
  if (!mesh) {
    problem = "it has no mesh";
    return nullptr;
  }
  // Dropping dead entries first matters: a new mesh may reuse a freed mesh's address, and would
  // otherwise match a stale key.
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.expired(); });
  for (auto& [key, weak] : meshes_)
    if (key == mesh.get()) return weak.lock();

  auto built = std::make_shared<BuiltMesh>();
  built->source = mesh;
  const auto& v = mesh->vertices;
  const auto& ix = mesh->indices;
  // An incomplete last triple is ignored: five indices give one triangle.
  for (std::size_t t = 0; t + 2 < ix.size(); t += 3) {
    std::uint32_t a = ix[t], b = ix[t + 1], c = ix[t + 2];
    if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
    if (!finite(v[a]) || !finite(v[b]) || !finite(v[c])) continue;
    // This length is twice the triangle's area, in unscaled mesh units; three points on a line
    // give 0.
    if (length(cross(v[b] - v[a], v[c] - v[a])) < 1e-9f) continue;
    built->indices.insert(built->indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
  }
  if (built->indices.empty()) {
    problem = "its mesh has no usable triangles";
    return nullptr;
  }
  // Vertices no kept triangle uses are never read.
  built->vertices.reserve(v.size() * 3);
  for (Vec3 p : v) built->vertices.insert(built->vertices.end(), {p.x, p.y, p.z});
  // The raw pointers below are taken only after both vectors are full, because further growth
  // could move their storage.
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(built->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(built->vertices.size() / 3);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(built->vertices.data());
  part.m_vertexStride = 3 * sizeof(float);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  built->arrays = std::make_unique<btTriangleIndexVertexArray>();
  built->arrays->addIndexedMesh(part, PHY_INTEGER);
  built->shape = std::make_unique<btBvhTriangleMeshShape>(built->arrays.get(), true);
  meshes_.emplace_back(mesh.get(), built);
  return built;
}

}  // namespace engine::bullet
