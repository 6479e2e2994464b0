// Builds the navigation data of one tile with Recast: rasterise the tile's triangles,
// keep what a walker can stand on, cut out solid footprints, shrink by the walker's
// radius, then regions, contours, polygons and height detail, packed for Detour.
// Pure: tiles can be built on several threads at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/recast/nav_input.h"
#include "platform/recast/nav_tile_config.h"

namespace engine {

// What a tile is built from: the triangles over it (and its border), the obstacles
// touching it, and its place in the grid.
struct NavTileInput {
  int x = 0, z = 0;
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;  // the tile proper, without border
  std::vector<float> triangles;                  // 9 floats per triangle
  std::vector<NavObstacle> obstacles;
  std::uint64_t hash(std::uint64_t configHash) const;
};

struct NavTileData {
  struct Free {
    void operator()(unsigned char* p) const;
  };
  std::unique_ptr<unsigned char, Free> data;  // Detour tile, empty when nothing is walkable
  int size = 0;
  std::string error;  // why the tile could not be built
};

class NavTileBuilder {
 public:
  // Goes up whenever a change here makes the same input build different tiles, so tiles
  // baked by an older build are not used.
  static constexpr std::uint32_t kVersion = 1;

  static NavTileData build(const NavTileConfig& config, const NavTileInput& input);
  // Whether a triangle (9 floats) is flat enough to walk on, whichever way it faces.
  static bool walkable(const float* triangle, float slopeDegrees);
};

}  // namespace engine
