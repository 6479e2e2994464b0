// A Detour navigation mesh made of square tiles over the surface, kept up to date by
// rebuilding only the tiles whose input changed.
//
// Each build cuts the input into tiles (a triangle or obstacle goes to every tile whose
// area plus border it touches) and hashes each tile's share together with the settings.
// Tiles whose hash differs from the last build are built again, several at once on
// worker threads, and swapped into the mesh in grid order, so the result never depends
// on the threads. The grid is anchored to whole tiles in world space: tiles that did not
// change keep their polygons and the references agents hold into them.
//
// A changed tile is first looked up among the baked tiles (nav_baked_tiles.h) by its
// input hash; only a miss runs Recast. With a frame budget (a build without threads)
// the Recast builds are spread over the following frames: each frame builds tiles
// until the budget is spent, and a tile keeps its old polygons until its new ones are in.
// With a worker (TileLanding other than InTheBuild) a rebuild of a mesh that has tiles
// runs on a thread of its own, off the frame, and its tiles are swapped in by a later
// frame's buildPending; the first build of a grid, which has nothing to stand in, is
// made at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/math.h"
#include "platform/navigation.h"
#include "platform/recast/nav_baked_tiles.h"
#include "platform/recast/nav_input.h"
#include "platform/recast/nav_tile_builder.h"

class dtNavMesh;

namespace engine {

// When tiles rebuilt by a worker are swapped into the mesh.
enum class TileLanding {
  InTheBuild,      // no worker: update() builds them before it returns
  AtTheNextFrame,  // the next frame takes them, waiting for the worker if it must (repeatable runs)
  WhenReady,       // the first frame after the worker is done takes them (the game)
};

class NavTiledMesh {
 public:
  NavTiledMesh();
  ~NavTiledMesh();
  NavTiledMesh(const NavTiledMesh&) = delete;
  NavTiledMesh& operator=(const NavTiledMesh&) = delete;

  // Brings the mesh up to date with `input`, or starts to when there is a frame budget
  // (`tilesPending` says what is left). Problems go to `errors`, one line each.
  NavBuildStats update(const NavInput& input, NavTileConfig config, std::vector<std::string>& errors);
  // Builds pending tiles until the frame budget is spent (at least one). The number of
  // tiles that changed in the mesh; `stats` tells the state of the whole mesh after.
  int buildPending(std::vector<std::string>& errors, NavBuildStats& stats);
  bool pending() const { return nextPending_ < pending_.size() || job_; }
  // Forgets the tiles still to be built (they keep their old polygons; the next update
  // finds them changed again).
  void dropPending() { pending_.clear(), nextPending_ = 0; }
  void clear();

  // Tiles to take instead of building them (not owned; nullptr for none).
  void useBakedTiles(const NavBakedTiles* baked) { baked_ = baked; }
  // Every tile built from now on is also copied into `sink` (the bake); nullptr stops.
  void keepBuiltTiles(NavBakedTiles* sink) { sink_ = sink; }
  // Milliseconds of tile building per frame; 0 builds every changed tile at once.
  void setFrameBudget(double milliseconds) { budgetMs_ = milliseconds; }
  // Where rebuilt tiles are made and when they are taken (a frame budget wins over it).
  void setTileLanding(TileLanding landing) { landing_ = landing; }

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
    std::optional<std::uint64_t> coming;  // the input hash the worker is building it for
    bool hasMesh = false;
    std::vector<float> triangles;  // its share of the input, for ground heights
  };
  struct FreeMesh {
    void operator()(dtNavMesh* m) const;
  };
  struct PendingTile {
    std::size_t index = 0;
    std::uint64_t hash = 0;
    NavTileInput input;
  };
  // Tiles built on a worker thread; its results are read once `done` is set.
  struct Job {
    std::vector<PendingTile> tiles;
    std::vector<NavTileData> results;
    std::atomic<bool> done{false};
    std::thread thread;
  };

  bool reset(const Grid& grid, const NavTileConfig& config, std::vector<std::string>& errors);
  std::vector<NavTileInput> cut(const NavInput& input) const;
  static std::vector<NavTileData> buildAll(const NavTileConfig& config, const std::vector<PendingTile>& tiles);
  // Builds pending tiles here: all of them, or with a frame budget until it is spent.
  int buildInFrame(std::vector<std::string>& errors);
  // Hands the pending tiles to a worker; false (nothing handed) when no thread can start.
  bool startJob();
  // Swaps in the worker's tiles, waiting for it unless `onlyIfDone`. The tiles that changed.
  int landJob(bool onlyIfDone, std::vector<std::string>& errors);
  void dropJob();
  // Swaps a tile's new data into the mesh; true when the mesh changed.
  bool place(PendingTile& tile, NavTileData& data, std::vector<std::string>& errors);
  NavTileKey keyOf(const PendingTile& tile) const { return {tile.hash, tile.input.minX, tile.input.minZ}; }
  void count(NavBuildStats& stats) const;
  float originX() const { return static_cast<float>(grid_.x0) * grid_.tile; }
  float originZ() const { return static_cast<float>(grid_.z0) * grid_.tile; }

  std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
  std::uint64_t generation_ = 0;
  Grid grid_;
  NavTileConfig config_;
  std::vector<Tile> tiles_;
  const NavBakedTiles* baked_ = nullptr;
  NavBakedTiles* sink_ = nullptr;
  double budgetMs_ = 0;
  TileLanding landing_ = TileLanding::InTheBuild;
  std::unique_ptr<Job> job_;          // the worker's build, while one runs or waits to be taken
  std::vector<PendingTile> pending_;  // changed tiles not built yet, from nextPending_ on
  std::size_t nextPending_ = 0;
};

}  // namespace engine
