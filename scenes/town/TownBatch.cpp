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

const LayerLook kLooks[] = {{"street", false}, {"furniture", true}, {"walls", true},  {"shops", false},
                            {"roofs", true},   {"lamps", false},    {"signs", false}};

engine::MaterialRef materialOf(TownBatch::Layer layer) {
  switch (layer) {
    case TownBatch::Walls: return TownMaterials::facade();
    case TownBatch::Shops: return TownMaterials::shopfront();
    case TownBatch::LampHeads: return TownMaterials::lampHead();
    case TownBatch::Signs: return TownMaterials::signGlow();
    default: return TownMaterials::grain();
  }
}

}  // namespace

engine::MeshBuilder& TownBatch::at(Layer layer, engine::Vec3 where) {
  float origin = roadCoordinate(0);
  Key key{layer, static_cast<int>(std::floor((where.x - origin) / cell_)),
          static_cast<int>(std::floor((where.z - origin) / cell_))};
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
    auto& o = e.create(mesh->name, &parent);
    o.add<engine::MeshRenderer>(mesh, materialOf(layer)).castShadows = kLooks[layer].shadows;
    ++made;
  }
  builders_.clear();
  return made;
}

}  // namespace town
