// A Detour navigation mesh made of square tiles over the surface, kept up to date by
// rebuilding only the tiles whose input changed.
//
// Each build cuts the input into tiles (a triangle or obstacle goes to every tile whose
// area plus border it touches) and hashes each tile's share together with the settings.
// Tiles whose hash differs from the last build are built again, several at once on
// worker threads, and swapped into the mesh in grid order, so the result never depends
// on the threads. The grid is anchored to whole tiles in world space: tiles that did not
// change keep their polygons and the references agents hold into them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/navigation.h"
#include "platform/recast/nav_input.h"
#include "platform/recast/nav_tile_builder.h"

class dtNavMesh;

namespace engine {

class NavTiledMesh {
 public:
  NavTiledMesh();
  ~NavTiledMesh();
  NavTiledMesh(const NavTiledMesh&) = delete;
  NavTiledMesh& operator=(const NavTiledMesh&) = delete;

  // Brings the mesh up to date with `input`. Problems go to `errors`, one line each.
  NavBuildStats update(const NavInput& input, NavTileConfig config, std::vector<std::string>& errors);
  void clear();

  dtNavMesh* mesh() const { return mesh_.get(); }
  // Changes whenever the dtNavMesh itself is replaced (new grid or settings).
  std::uint64_t meshGeneration() const { return generation_; }
  const NavTileConfig& config() const { return config_; }

  // The height of the walkable input surface under `p` that lies highest but no more
  // than `above` over p.y and no more than `below` under it.
  std::optional<float> groundHeight(Vec3 p, float above, float below) const;

 private:
  struct Grid {
    int x0 = 0, z0 = 0, nx = 0, nz = 0;
    float tile = 0;
    friend bool operator==(const Grid&, const Grid&) = default;
  };
  struct Tile {
    bool known = false;  // built at least once with the current grid
    std::uint64_t hash = 0;
    bool hasMesh = false;
    std::vector<float> triangles;  // its share of the input, for ground heights
  };
  struct FreeMesh {
    void operator()(dtNavMesh* m) const;
  };

  bool reset(const Grid& grid, const NavTileConfig& config, std::vector<std::string>& errors);
  std::vector<NavTileInput> cut(const NavInput& input) const;
  std::vector<NavTileData> buildAll(const std::vector<NavTileInput>& inputs,
                                    const std::vector<std::size_t>& which) const;
  float originX() const { return static_cast<float>(grid_.x0) * grid_.tile; }
  float originZ() const { return static_cast<float>(grid_.z0) * grid_.tile; }

  std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
  std::uint64_t generation_ = 0;
  Grid grid_;
  NavTileConfig config_;
  std::vector<Tile> tiles_;
};

}  // namespace engine
