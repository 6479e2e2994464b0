// The tree walk carries each parent's world matrix down, so every object's matrix costs
// one multiplication. Component kinds are told apart by exact type (they are final).
#include "platform/gl/scene_snapshot.h"

#include <typeinfo>

#include "platform/engine.h"
#include "platform/fnv_hash.h"
#include "platform/gl/frustum.h"

namespace engine {
namespace {

// Hashes the mesh's id, its version and the sixteen matrix floats, so a moved object or a changed
// mesh gives a new value; the material is not part of it.
std::uint64_t look(const Mesh& mesh, const Mat4& world) {
  FnvHash h;
  h.word(mesh.id());
  h.word(mesh.version());
  for (float v : world.m) h.number(v);
  return h.value;
}

struct Walker {
  SceneSnapshot& out;
  void visit(const SceneObject& o, const Mat4& parent) {
    if (!o.activeSelf() || o.beingDestroyed()) return;
    Mat4 world = parent * Mat4::trs(o.localPosition(), o.localRotation(), o.localScale());
    for (const auto& owned : o.components()) {
      const Component* c = owned.get();
      if (!c->enabled()) continue;
      const std::type_info& t = typeid(*c);
      if (t == typeid(MeshRenderer)) {
        auto* r = static_cast<const MeshRenderer*>(c);
        // A mesh without indices still counts if it reports triangles. Items stored here have both
        // a mesh and a material.
        if (r->mesh && r->material && (!r->mesh->indices.empty() || r->mesh->triangleCount() > 0))
          out.meshes.push_back({r, world, transformBounds(r->mesh->bounds(), world), look(*r->mesh, world)});
      } else if (t == typeid(LineRenderer)) {
        auto* l = static_cast<const LineRenderer*>(c);
        if (l->points.size() >= 2) out.lines.push_back(l);
      } else if (t == typeid(Camera)) {
        auto* cam = static_cast<const Camera*>(c);
        // Strictly greater, so on a tie the first one visited stays: depths 0, 1, 1 pick the
        // second camera.
        if (!out.camera || cam->depth > out.camera->depth) {
          out.camera = cam;
          // The shake is turned by the object's rotation, so it moves along the camera's own axes,
          // and the object itself stays put.
          out.cameraPosition = o.position() + o.rotation() * cam->shake;
          out.cameraRotation = o.rotation();
        }
      } else if (t == typeid(Light)) {
        auto* l = static_cast<const Light*>(c);
        if (!out.sun || l->intensity > out.sun->intensity) {
          out.sun = l;
          // The world matrix carries scale, so a scale of 2 would give a direction of length 2
          // without normalizing.
          out.sunDirection = normalized(world.transformVector(Vec3::forward()));
        }
      }
    }
    for (const SceneObject* child : o.children()) visit(*child, world);
  }
};

}  // namespace

void SceneSnapshot::gather(const Engine& engine) {
  // Must be cleared first, since the walk compares each camera and light with the one already
  // held.
  camera = nullptr;
  sun = nullptr;
  sunDirection = {0, -1, 0};
  meshes.clear();
  lines.clear();
  Walker w{*this};
  for (const SceneObject* root : engine.roots()) w.visit(*root, Mat4{});
}

}  // namespace engine
