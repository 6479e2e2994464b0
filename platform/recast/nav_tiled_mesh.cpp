// Tiling, change detection and parallel tile builds (see nav_tiled_mesh.h).
#include "platform/recast/nav_tiled_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iterator>
#include <new>
#include <system_error>
#include <thread>

#include "platform/assert.h"

namespace engine {
namespace {

constexpr int kMaxTiles = 4096;  // 12 bits of a polygon reference
constexpr int kMaxWorkers = 16;
constexpr int kReferenceBits = 22;  // Detour keeps at least 10 of 32 bits for salt

// The fewest bits that can number n things: 100 needs 7, and 1 needs none.
int bitsFor(int n) {
  int bits = 0;
  while ((1 << bits) < n) ++bits;
  return bits;
}

// The grid cells [first, last] that the span [lo, hi] touches, clamped to [0, n).
bool cellSpan(float lo, float hi, float origin, float size, int n, int& first, int& last) {
  // The values stay floats until they are clamped, since a far-off coordinate might not fit an
  // int. With cells of 8 from origin 0, the span 3 to 9 touches cells 0 and 1. On false, first and
  // last are left unset.
  float a = std::floor((lo - origin) / size), b = std::floor((hi - origin) / size);
  if (b < 0 || a >= static_cast<float>(n)) return false;
  first = static_cast<int>(std::max(a, 0.0f));
  last = static_cast<int>(std::min(b, static_cast<float>(n - 1)));
  return true;
}

}  // namespace

void NavTiledMesh::FreeMesh::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

NavTiledMesh::NavTiledMesh() = default;
// The worker writes into the job, and destroying a running std::thread ends the program, so this
// waits for it.
NavTiledMesh::~NavTiledMesh() { dropJob(); }

// The job goes first, because dropping it still writes to tiles_.
void NavTiledMesh::clear() {
  dropJob();
  if (mesh_) ++generation_;
  mesh_.reset();
  tiles_.clear();
  pending_.clear(), nextPending_ = 0;
  grid_ = {};
}

// Starts an empty mesh in which every tile is unknown, so the caller must fill it. The old mesh is
// gone even when this fails.
bool NavTiledMesh::reset(const Grid& grid, const NavTileConfig& config, std::vector<std::string>& errors) {
  clear();
  ++generation_;
  const int tileBits = bitsFor(grid.nx * grid.nz);
  // Tiles and polygons share the bits of a reference, so a larger grid leaves fewer polygons per
  // tile: 100 tiles take 7 bits and leave 15, or 32768 polygons; 4096 tiles take 12 and leave 10,
  // or 1024.
  const int polyBits = std::min(kReferenceBits - tileBits, 16);
  dtNavMeshParams params{};
  params.orig[0] = static_cast<float>(grid.x0) * grid.tile;
  params.orig[2] = static_cast<float>(grid.z0) * grid.tile;
  params.tileWidth = params.tileHeight = grid.tile;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  std::unique_ptr<dtNavMesh, FreeMesh> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    errors.push_back("Navigation: out of memory for the navigation mesh");
    return false;
  }
  mesh_ = std::move(mesh);
  grid_ = grid;
  config_ = config;
  // The limit follows from the grid, not from the surface; update() copies it back before it
  // compares settings.
  config_.maxPolysPerTile = params.maxPolys;
  tiles_.assign(static_cast<std::size_t>(grid.nx * grid.nz), Tile{});
  return true;
}

// Gives one input per tile, even an empty one, in the same order as tiles_, so an index means the
// same tile in both.
std::vector<NavTileInput> NavTiledMesh::cut(const NavInput& input) const {
  std::vector<NavTileInput> tiles(tiles_.size());
  const float size = grid_.tile, ox = originX(), oz = originZ();
  for (int z = 0; z < grid_.nz; ++z)
    for (int x = 0; x < grid_.nx; ++x) {
      NavTileInput& t = tiles[static_cast<std::size_t>(z * grid_.nx + x)];
      t.x = x, t.z = z;
      t.minX = ox + static_cast<float>(x) * size, t.maxX = t.minX + size;
      t.minZ = oz + static_cast<float>(z) * size, t.maxZ = t.minZ + size;
    }
  // What lies just outside a tile still shapes its edge, since walkable ground shrinks by the
  // walker's radius. With a border of 1 m and tiles of 32 m, a triangle from x = 31.5 to 31.8 goes
  // to tiles 0 and 1.
  const float border = config_.borderWorldSize();
  auto share = [&](float minX, float maxX, float minZ, float maxZ, auto&& give) {
    int x0, x1, z0, z1;
    if (!cellSpan(minX - border, maxX + border, ox, size, grid_.nx, x0, x1) ||
        !cellSpan(minZ - border, maxZ + border, oz, size, grid_.nz, z0, z1))
      return;
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) give(tiles[static_cast<std::size_t>(z * grid_.nx + x)]);
  };
  const float* v = input.triangles.data();
  for (std::size_t t = 0; t < input.triangleCount(); ++t, v += 9) {
    float minX = std::min({v[0], v[3], v[6]}), maxX = std::max({v[0], v[3], v[6]});
    float minZ = std::min({v[2], v[5], v[8]}), maxZ = std::max({v[2], v[5], v[8]});
    share(minX, maxX, minZ, maxZ, [&](NavTileInput& tile) { tile.triangles.insert(tile.triangles.end(), v, v + 9); });
  }
  for (const NavObstacle& o : input.obstacles)
    share(o.minX, o.maxX, o.minZ, o.maxZ, [&](NavTileInput& tile) { tile.obstacles.push_back(o); });
  return tiles;
}

// Results come back in the order of `tiles`, and a tile that ran out of memory carries an error
// instead of stopping the others.
std::vector<NavTileData> NavTiledMesh::buildAll(const NavTileConfig& config, const std::vector<PendingTile>& tiles) {
  std::vector<NavTileData> results(tiles.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // Each thread draws the next index from the shared counter, so no two write the same result
    // and no lock is needed.
    for (std::size_t k; (k = next.fetch_add(1)) < tiles.size();) {
      // Caught here because an exception that leaves a thread's function ends the program.
      try {
        results[k] = NavTileBuilder::build(config, tiles[k].input);
      } catch (const std::bad_alloc&) {
        results[k].error = "ran out of memory";
      }
    }
  };
  const std::size_t workers =
      std::min<std::size_t>({tiles.size(), std::max(1u, std::thread::hardware_concurrency()), kMaxWorkers});
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread is a worker too. With no tiles at all, no thread is
  // started and work() returns at once.
  for (std::size_t i = 1; i < workers; ++i) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads; this one does the rest
    }
  }
  work();
  for (auto& t : pool) t.join();
  return results;
}

// Hands every tile not yet built to one background thread, which spreads them further through
// buildAll(). False means that the tiles are back in pending_ for the caller to build.
bool NavTiledMesh::startJob() {
  auto job = std::make_unique<Job>();
  job->tiles.assign(std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(nextPending_)),
                    std::make_move_iterator(pending_.end()));
  Job* j = job.get();
  try {
    // The worker gets its own copy of the settings and a plain pointer to the job, which stays at
    // the same address when its owner moves into job_.
    job->thread = std::thread([j, config = config_] {
      try {
        j->results = buildAll(config, j->tiles);
      } catch (const std::bad_alloc&) {
        j->results = std::vector<NavTileData>(j->tiles.size());
        for (NavTileData& d : j->results) d.error = "ran out of memory";
      }
      // Pairs with the acquire in landJob(): whoever sees `done` also sees the finished results.
      j->done.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the tiles go back to be built in the frame.
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(nextPending_), pending_.end());
    std::move(job->tiles.begin(), job->tiles.end(), std::back_inserter(pending_));
    return false;
  }
  // Lets update() recognise a tile that is already being built from the same input.
  for (const PendingTile& t : job->tiles) tiles_[t.index].coming = t.hash;
  pending_.clear(), nextPending_ = 0;
  job_ = std::move(job);
  return true;
}

// Puts the worker's tiles into the mesh on the calling thread and returns how many changed it.
// Without onlyIfDone it waits for the worker.
int NavTiledMesh::landJob(bool onlyIfDone, std::vector<std::string>& errors) {
  if (!job_ || (onlyIfDone && !job_->done.load(std::memory_order_acquire))) return 0;
  job_->thread.join();
  CURBSIDE_ASSERT(job_->results.size() == job_->tiles.size(), "the worker gives a result for every tile it took");
  int changed = 0;
  for (std::size_t k = 0; k < job_->tiles.size(); ++k) {
    PendingTile& t = job_->tiles[k];
    // Cleared before placing, because place() leaves the mark alone when the tile has an error,
    // and update() would go on taking it for one under way.
    tiles_[t.index].coming.reset();
    changed += place(t, job_->results[k], errors) ? 1 : 0;
  }
  job_.reset();
  return changed;
}

// Waits for the worker but throws its results away. The tiles keep their old hashes, so the next
// update() sees them as changed again.
void NavTiledMesh::dropJob() {
  if (!job_) return;
  job_->thread.join();
  for (const PendingTile& t : job_->tiles) tiles_[t.index].coming.reset();
  job_.reset();
}

// Returns whether the mesh changed. It uses up both the pending triangles and the tile data.
bool NavTiledMesh::place(PendingTile& pending, NavTileData& data, std::vector<std::string>& errors) {
  const NavTileInput& in = pending.input;
  const std::string name = "Navigation: tile (" + std::to_string(in.x) + ", " + std::to_string(in.z) + ") ";
  Tile& tile = tiles_[pending.index];
  if (!data.error.empty()) {
    errors.push_back(name + data.error);
    tile.known = false;  // try again next build; the old polygons stay meanwhile
    return false;
  }
  // Comes before the data is released below. A tile with nothing walkable is passed on as well,
  // with no data.
  if (sink_) sink_->add(keyOf(pending), data.data.get(), data.size);
  const bool had = tile.hasMesh;
  // Detour refuses a tile where one already stands, so the old one must go first.
  if (dtTileRef old = mesh_->getTileRefAt(in.x, in.z, 0)) mesh_->removeTile(old, nullptr, nullptr);
  // The triangles are kept because groundHeight() measures on them.
  tile = Tile{true, pending.hash, std::nullopt, false, std::move(pending.input.triangles)};
  if (!data.data) return had;
  unsigned char* raw = data.data.release();
  // With this flag the mesh frees the data once it has accepted it. After a failure the data is
  // still ours and is freed here.
  if (dtStatusFailed(mesh_->addTile(raw, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(raw);
    errors.push_back(name + "could not be added to the mesh");
    tile.known = false;
    return true;
  }
  tile.hasMesh = true;
  return true;
}

void NavTiledMesh::count(NavBuildStats& stats) const {
  stats.tiles = static_cast<int>(tiles_.size());
  stats.tilesPending = static_cast<int>(pending_.size() - nextPending_ + (job_ ? job_->tiles.size() : 0));
  stats.tilesWithMesh =
      static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.hasMesh; }));
  stats.ok = stats.tilesWithMesh > 0;
}

int NavTiledMesh::buildInFrame(std::vector<std::string>& errors) {
  int changed = 0;
  if (budgetMs_ <= 0) {
    std::vector<PendingTile> todo(std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(nextPending_)),
                                  std::make_move_iterator(pending_.end()));
    std::vector<NavTileData> built = buildAll(config_, todo);
    for (std::size_t k = 0; k < todo.size(); ++k) changed += place(todo[k], built[k], errors) ? 1 : 0;
    nextPending_ = pending_.size();
  } else {
    // One tile at a time on this thread, until the frame's share is spent.
    const auto started = std::chrono::steady_clock::now();
    while (nextPending_ < pending_.size()) {
      // The index moves on before the build, so a tile that fails is not tried again in this
      // round.
      PendingTile& tile = pending_[nextPending_++];
      NavTileData data;
      try {
        data = NavTileBuilder::build(config_, tile.input);
      } catch (const std::bad_alloc&) {
        data.error = "ran out of memory";
      }
      changed += place(tile, data, errors) ? 1 : 0;
      const double spent =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      // Checked after a tile, so each call builds at least one. With a budget of 2 ms and tiles of
      // 1.5 ms, two are built and the second overruns.
      if (spent >= budgetMs_) break;
    }
  }
  if (nextPending_ >= pending_.size()) pending_.clear(), nextPending_ = 0;
  return changed;
}

int NavTiledMesh::buildPending(std::vector<std::string>& errors, NavBuildStats& stats) {
  int changed = 0;
  if (job_) {
    // The worker's tiles once they are there; what changed meanwhile goes to a new worker.
    changed = landJob(landing_ == TileLanding::WhenReady, errors);
    // Waiting tiles stay put while a worker is still busy, as only one job runs at a time.
    if (!job_ && !pending_.empty() && !startJob()) changed += buildInFrame(errors);
  } else {
    changed = buildInFrame(errors);
  }
  count(stats);
  return changed;
}

NavBuildStats NavTiledMesh::update(const NavInput& input, NavTileConfig config, std::vector<std::string>& errors) {
  NavBuildStats stats;
  const auto started = std::chrono::steady_clock::now();
  Grid grid;
  grid.tile = config.tileWorldSize();
  // The grid is aligned to multiples of the tile size in the world, so a surface that grows within
  // its outer tiles keeps its grid. From -5 to 40 m with tiles of 32 m, x0 is -1 and nx is 3.
  const float x0 = std::floor(input.minX / grid.tile), z0 = std::floor(input.minZ / grid.tile);
  const float nx = std::max(1.0f, std::ceil(input.maxX / grid.tile) - x0);
  const float nz = std::max(1.0f, std::ceil(input.maxZ / grid.tile) - z0);
  // Tested as floats before the casts, and negated so that NaN is refused too.
  if (!(nx * nz <= kMaxTiles) || !(std::fabs(x0) < 1e6f) || !(std::fabs(z0) < 1e6f)) {
    errors.push_back("Navigation: the surface needs more than " + std::to_string(kMaxTiles) +
                     " tiles; make tileSize larger");
    return stats;  // the mesh as it was stays
  }
  grid.x0 = static_cast<int>(x0), grid.z0 = static_cast<int>(z0);
  grid.nx = static_cast<int>(nx), grid.nz = static_cast<int>(nz);
  // Otherwise the limit set by reset() would make the settings look different at every update.
  config.maxPolysPerTile = config_.maxPolysPerTile;
  if (!mesh_ || !(grid == grid_) || !(config == config_)) {
    if (!reset(grid, config, errors)) return stats;
  }

  // The tiles that changed since the last build, taken from the bake where it has them;
  // the rest wait for Recast. Work left from an earlier build is replaced by this one.
  // A tile the worker is building is measured against what it is being built for.
  std::vector<NavTileInput> inputs = cut(input);
  const std::uint64_t settings = config_.hash();
  // Asked before baked tiles are placed, since placing them makes them known.
  const bool hadTiles = std::any_of(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.known; });
  // Nothing is lost: a tile that was not built still has its old record, so the comparison below
  // finds it again.
  pending_.clear(), nextPending_ = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::uint64_t hash = inputs[i].hash(settings);
    const Tile& known = tiles_[i];
    if (known.coming ? *known.coming == hash : known.known && known.hash == hash) continue;
    PendingTile tile{i, hash, std::move(inputs[i])};
    NavTileData data;
    if (baked_ && baked_->find(keyOf(tile), data)) {
      place(tile, data, errors);
      ++stats.tilesBaked;
    } else {
      pending_.push_back(std::move(tile));
    }
  }
  stats.tilesRebuilt = static_cast<int>(pending_.size());
  // A mesh with tiles keeps them while a worker builds the changed ones; the first build
  // of a grid has nothing to stand in and is made here (or over the coming frames).
  const bool worker = hadTiles && budgetMs_ <= 0 && landing_ != TileLanding::InTheBuild;
  // If a worker is already busy, the new tiles wait for buildPending() to land its job.
  if (!worker || (!job_ && !pending_.empty() && !startJob())) buildInFrame(errors);
  NavBuildStats after;
  count(after);
  stats.tiles = after.tiles, stats.tilesPending = after.tilesPending;
  stats.tilesWithMesh = after.tilesWithMesh, stats.ok = after.ok;
  stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return stats;
}

// Measures on the collider triangles rather than on the mesh, whose heights are only approximate.
// Nothing is found where the tile has no triangles yet.
std::optional<float> NavTiledMesh::groundHeight(Vec3 p, float above, float below) const {
  if (!mesh_ || !std::isfinite(p.x) || !std::isfinite(p.z)) return std::nullopt;
  int x, x1, z, z1;
  if (!cellSpan(p.x, p.x, originX(), grid_.tile, grid_.nx, x, x1) ||
      !cellSpan(p.z, p.z, originZ(), grid_.tile, grid_.nz, z, z1))
    return std::nullopt;
  const std::vector<float>& tris = tiles_[static_cast<std::size_t>(z * grid_.nx + x)].triangles;
  std::optional<float> best;
  for (std::size_t t = 0; t + 9 <= tris.size(); t += 9) {
    const float* v = &tris[t];
    if (!NavTileBuilder::walkable(v, config_.agentSlope)) continue;
    // Barycentric coordinates of p in the triangle seen from above.
    float d = (v[5] - v[8]) * (v[0] - v[6]) + (v[6] - v[3]) * (v[2] - v[8]);
    // A triangle with no area seen from above, such as a wall, would divide by zero.
    if (std::fabs(d) < 1e-12f) continue;
    float a = ((v[5] - v[8]) * (p.x - v[6]) + (v[6] - v[3]) * (p.z - v[8])) / d;
    float b = ((v[8] - v[2]) * (p.x - v[6]) + (v[0] - v[6]) * (p.z - v[8])) / d;
    float c = 1 - a - b;
    // Points on an edge count as inside, so there is no gap between neighbouring triangles.
    if (a < 0 || b < 0 || c < 0) continue;
    float y = a * v[1] + b * v[4] + c * v[7];
    // The range picks the right storey: for p.y = 2 with 0.3 above and 1 below, heights from 1 to
    // 2.3 count and a bridge at 6 does not. Among those left the highest wins, so a kerb hides the
    // road beneath it.
    if (y > p.y + above || y < p.y - below) continue;
    if (!best || y > *best) best = y;
  }
  return best;
}

}  // namespace engine
