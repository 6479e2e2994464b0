// Each piece is placed into its batch in the root's own space (position, rotation and
// the product of the scales on the way down), so the batches sit at the root with no
// transform of their own and follow it if the whole root is moved.
#include "platform/static_batch.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/mesh_builder.h"

namespace engine {
namespace {

struct Piece {
  MeshRenderer* renderer;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

void collect(SceneObject& o, Vec3 scaleAbove, std::vector<std::pair<SceneObject*, Vec3>>& out) {
  if (!o.activeSelf() || o.beingDestroyed()) return;
  Vec3 s = scale(scaleAbove, o.localScale());
  out.emplace_back(&o, s);
  for (SceneObject* child : o.children()) collect(*child, s, out);
}

}  // namespace

int StaticBatch::combine(Engine& engine, SceneObject& root, float cellSize) {
  cellSize = std::max(cellSize, 1.0f);
  std::vector<std::pair<SceneObject*, Vec3>> objects;
  collect(root, Vec3::one(), objects);
  Quat toRoot = root.rotation().conjugate();
  Vec3 rootScale = objects.empty() ? Vec3::one() : objects.front().second;
  using Key = std::tuple<Material*, bool, bool, int, int>;  // material, casts, receives, cell
  std::map<Key, std::vector<Piece>> groups;
  std::map<Key, MaterialRef> materials;
  for (auto& [o, s] : objects) {
    for (MeshRenderer* r : o->getAll<MeshRenderer>()) {
      if (!r->enabled() || !r->mesh || !r->material || !r->mesh->valid() || r->mesh->indices.empty()) continue;
      Vec3 at = root.inverseTransformPoint(o->position());
      Vec3 centre = o->transformPoint(r->mesh->bounds().center());
      Key key{r->material.get(), r->castShadows, r->receiveShadows, static_cast<int>(std::floor(centre.x / cellSize)),
              static_cast<int>(std::floor(centre.z / cellSize))};
      Vec3 relative{s.x / rootScale.x, s.y / rootScale.y, s.z / rootScale.z};
      groups[key].push_back({r, at, toRoot * o->rotation(), relative});
      materials[key] = r->material;
    }
  }
  int made = 0;
  for (auto& [key, pieces] : groups) {
    MeshBuilder b(materials[key]->name + " batch");
    for (const Piece& p : pieces) {
      b.place(p.position, p.rotation, p.scale);
      b.append(*p.renderer->mesh);
      p.renderer->setEnabled(false);
    }
    SceneObject& o = engine.create(root.name() + " batch " + std::to_string(made), &root);
    auto& r = o.add<MeshRenderer>(b.build(), materials[key]);
    r.castShadows = std::get<1>(key);
    r.receiveShadows = std::get<2>(key);
    ++made;
  }
  return made;
}

}  // namespace engine
