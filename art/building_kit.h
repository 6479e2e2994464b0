// Town buildings: a shop storey at street level and storeys of windows above, under a
// flat roof with a parapet and the odd rooftop box or water tank. The parts go into
// three builders because they use three materials: `walls` ("town/facade", glowing by
// "town/facade_glow"), `shops` ("town/shopfront") and `roofs` ("town/grain").
#pragma once

#include "platform/mesh_builder.h"

namespace engine {

class BuildingKit {
 public:
  static constexpr float kShopHeight = 3.6f;
  static constexpr float kStoreyHeight = 3.0f;
  static constexpr float kBay = 3.0f;  // a window's width; the facade texture holds 4 x 4 of them

  struct Walls {
    MeshBuilder& walls;
    MeshBuilder& shops;
    MeshBuilder& roofs;
  };
  // A building on the ground at `base` (its footprint centre), `size` (x, z) metres,
  // with `storeys` storeys above the shops, painted `tint`. `seed` varies the roof.
  static void building(const Walls& into, Vec3 base, Vec2 size, int storeys, Color tint, int seed);
  // A few pleasant facade tints, picked by index.
  static Color tint(int index);
};

}  // namespace engine
