// Cells are counted from a road centre line, so each cell holds one block with half of
// the roads round it.
#include "scenes/town/TownBatch.h"

#include <cmath>
#include <string>

#include "scenes/town/TownMaterials.h"
#include "scenes/town/TownPlan.h"

namespace town {
namespace {

struct LayerLook {
  const char* name;
  bool shadows;
};

const LayerLook kLooks[] = {{"street", false}, {"furniture", true}, {"walls", true},
                            {"shops", false},  {"roofs", true},     {"lamps", false},
                            {"signs", false},  {"paving", false},   {"lamp light", false}};

// Metres of ground one repeat of a ground texture covers (0: the piece's own uvs).
float groundTile(TownBatch::Layer layer) {
  switch (layer) {
    case TownBatch::Street: return 6.0f;
    case TownBatch::Paving: return 2.4f;  // slabs of 0.6 m
    default: return 0;
  }
}

// Planar uvs from world positions: tops by x and z, kerb faces along their length and up.
void layByWorld(engine::Mesh& mesh, float tile) {
  for (std::size_t i = 0; i < mesh.positions.size() && i < mesh.uvs.size(); ++i) {
    const engine::Vec3 p = mesh.positions[i];
    const engine::Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : engine::Vec3::up();
    if (std::fabs(n.y) > 0.5f) mesh.uvs[i] = {p.x / tile, p.z / tile};
    else mesh.uvs[i] = {(std::fabs(n.x) > std::fabs(n.z) ? p.z : p.x) / tile, p.y / tile};
  }
  mesh.changed();
}

engine::MaterialRef materialOf(TownBatch::Layer layer) {
  switch (layer) {
    case TownBatch::Walls: return TownMaterials::facade();
    case TownBatch::Shops: return TownMaterials::shopfront();
    case TownBatch::LampHeads: return TownMaterials::lampHead();
    case TownBatch::Signs: return TownMaterials::signGlow();
    case TownBatch::Street: return TownMaterials::asphalt();
    case TownBatch::Paving: return TownMaterials::paving();
    case TownBatch::LampPools: return TownMaterials::lampPool();
    default: return TownMaterials::grain();
  }
}

}  // namespace

engine::MeshBuilder& TownBatch::at(Layer layer, engine::Vec3 where) {
  Key key{layer, static_cast<int>(std::floor((where.x - origin_) / cell_)),
          static_cast<int>(std::floor((where.z - origin_) / cell_))};
  auto it = builders_.find(key);
  if (it == builders_.end()) {
    std::string name = std::string(kLooks[layer].name) + " " + std::to_string(std::get<1>(key)) + "," +
                       std::to_string(std::get<2>(key));
    it = builders_.emplace(key, engine::MeshBuilder(name)).first;
  }
  return it->second;
}

int TownBatch::finish(engine::Engine& e, engine::SceneObject& parent) {
  int made = 0;
  for (auto& [key, builder] : builders_) {
    if (builder.vertexCount() == 0) continue;
    auto layer = static_cast<Layer>(std::get<0>(key));
    auto mesh = builder.build();
    if (float tile = groundTile(layer); tile > 0) layByWorld(*mesh, tile);
    mesh->keepVertices = false;  // only drawn: the window keeps the one copy, on the GPU
    auto& o = e.create(mesh->name, &parent);
    o.add<engine::MeshRenderer>(mesh, materialOf(layer)).castShadows = kLooks[layer].shadows;
    ++made;
  }
  builders_.clear();
  return made;
}

}  // namespace town
