// The settings a navigation mesh is built with: a surface's fields, checked, plus the
// few numbers Recast derives from them.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class NavSurface;

// The build settings, checked and in the units Recast wants.
struct NavTileConfig {
  float cellSize = 0.2f, cellHeight = 0.1f;
  float agentRadius = 0.35f, agentHeight = 1.8f, agentClimb = 0.35f, agentSlope = 45.0f;
  int tileCells = 160;            // cells along a tile's side
  int maxPolysPerTile = 1 << 14;  // set by the tiled mesh from its grid

  float tileWorldSize() const { return static_cast<float>(tileCells) * cellSize; }
  int walkableRadiusCells() const;
  int borderCells() const { return walkableRadiusCells() + 3; }
  float borderWorldSize() const { return static_cast<float>(borderCells()) * cellSize; }
  std::uint64_t hash() const;
  friend bool operator==(const NavTileConfig&, const NavTileConfig&) = default;

  // The settings of a surface; empty `error` when they are usable.
  static NavTileConfig of(const NavSurface& surface, std::string& error);
};

}  // namespace engine
