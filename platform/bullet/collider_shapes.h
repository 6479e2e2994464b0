// Bullet shapes for colliders. Boxes and spheres are made per collider at its object's
// scale; a triangle mesh becomes one bounding-volume tree shared by every collider that
// uses the same mesh, each seeing it through its own scale.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics.h"

namespace engine::bullet {

// A shape and what it reads from (the triangles of a mesh shape).
struct ShapeHandle {
  std::shared_ptr<const void> source;
  std::unique_ptr<btCollisionShape> shape;
  explicit operator bool() const { return shape != nullptr; }
};

class ColliderShapes {
 public:
  // The shape of `s` at `scale`, centred on the collider's centre. Empty, with the reason
  // in `problem`, when there is nothing solid to make.
  ShapeHandle make(const ColliderShape& s, Vec3 scale, std::string& problem);

 private:
  struct BuiltMesh;
  std::shared_ptr<BuiltMesh> meshFor(const std::shared_ptr<const TriangleMesh>& mesh, std::string& problem);
  std::vector<std::pair<const TriangleMesh*, std::weak_ptr<BuiltMesh>>> meshes_;
};

}  // namespace engine::bullet
