// Collects the town's static look while the pieces are built: every piece asks for the
// builder of a layer (one material, one shadow setting) at the place it stands, and
// writes its triangles there in world space. Builders are kept per square cell of the
// road grid, so the finished town is a few meshes per block that the renderer culls
// whole when the block is off screen. The ground layers' textures are laid by world
// position (so asphalt and slabs run on across pieces and cells without seams).
#pragma once

#include <map>
#include <tuple>

#include "platform/engine.h"
#include "platform/mesh_builder.h"

namespace town {

class TownBatch {
 public:
  enum Layer {
    Street,     // asphalt, markings, grass: no shadows
    Furniture,  // trees, posts, benches, pumps: vertex colours, cast shadows
    Walls,      // the storeys of buildings
    Shops,      // the shop storey
    Roofs,      // roofs, ledges, parapets
    LampHeads,  // street lamp heads
    Signs,      // glowing signs and canopy lights
    Paving,     // pavement tops and kerbs: no shadows
    LampPools,  // the light street lamps throw on the road at night
  };

  // Cells of `cellSize` from `origin` (x and z), the town's first road.
  TownBatch(float cellSize, float origin) : origin_(origin), cell_(cellSize) {}

  // The builder of `layer` for things standing at `where` (x, z pick the cell).
  engine::MeshBuilder& at(Layer layer, engine::Vec3 where);
  // One object with a mesh renderer per builder that holds triangles, under `parent`.
  // Returns the number of objects made.
  int finish(engine::Engine& e, engine::SceneObject& parent);

 private:
  using Key = std::tuple<int, int, int>;  // layer, cell x, cell z
  float origin_ = 0;
  float cell_;
  std::map<Key, engine::MeshBuilder> builders_;
};

}  // namespace town
