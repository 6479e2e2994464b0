// Builds for the surface, and the crowd's step after the frame updates. The tiled mesh
// outlives its surface, so loading the same scene again reuses its tiles.
#include "platform/recast/navigation.h"

#include "platform/engine.h"
#include "platform/recast/nav_input.h"

#ifndef CURBSIDE_BAKED_NAV_DIR
#define CURBSIDE_BAKED_NAV_DIR ""
#endif

namespace engine {

const char* const Navigation::kBakedTilesFolder = CURBSIDE_BAKED_NAV_DIR;

std::filesystem::path Navigation::bakedTilesOf(const std::filesystem::path& folder, const std::string& scene) {
  if (folder.empty() || scene.empty()) return {};
  return folder / (scene + ".navtiles");
}

Navigation::Navigation() : bakedFolder_(kBakedTilesFolder) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  setFrameBudget(kSlicedBudgetMs);  // one thread: a whole town at once would stop the page for seconds
#endif
}

void Navigation::useBakedTiles(std::filesystem::path file) {
  fixedFile_ = std::move(file);
  fixed_ = true;
  bakedRead_ = false;
  baked_.clear();
  mesh_.useBakedTiles(nullptr);
}

void Navigation::readBakedTiles(Log& log, const std::string& scene) {
  std::filesystem::path file = fixed_ ? fixedFile_ : bakedTilesOf(bakedFolder_, scene);
  if (bakedRead_ && file == bakedFile_) return;  // this scene's file is in memory
  bakedRead_ = true;
  bakedFile_ = file;
  baked_.clear();
  mesh_.useBakedTiles(nullptr);
  if (bakedFile_.empty()) return;
  std::string error;
  if (baked_.read(bakedFile_, error)) {
    log.info("Navigation: " + std::to_string(baked_.size()) + " baked tiles read from " + bakedFile_.string());
    mesh_.useBakedTiles(&baked_);
    reportMisses_ = true;
  } else if (error.empty()) {
    log.info("Navigation: no baked tiles at " + bakedFile_.string() + "; every tile is built");
  } else {
    log.error("Navigation: the baked tiles in " + bakedFile_.string() + " were refused (" + error +
              "); the tiles are built instead");
  }
}

NavBuildStats Navigation::build(NavSurface& surface) {
  Log& log = surface.object().engine().log();
  const std::string name = "Navigation surface '" + surface.object().name() + "' ";
  std::string problem;
  NavTileConfig config = NavTileConfig::of(surface, problem);
  if (!problem.empty()) {
    log.error(name + "was not built: " + problem);
    return {};
  }
  NavInput input = NavInput::collect(surface, config.agentClimb);
  if (input.triangles.empty()) {
    log.error(name + "was not built: it has no colliders to walk on");
    return {};
  }
  readBakedTiles(log, surface.object().engine().activeSceneName());
  // One surface at a time. A new one (the same town loaded again) starts from the tiles
  // the last one left: only tiles whose input differs are built again.
  surface_ = &surface;

  const std::uint64_t generation = mesh_.meshGeneration();
  std::vector<std::string> errors;
  NavBuildStats stats = mesh_.update(input, config, errors);
  for (const std::string& e : errors) log.error(e);
  if (reportMisses_ && stats.tilesRebuilt > 0)
    log.info("Navigation: " + std::to_string(stats.tilesRebuilt) + " of " + std::to_string(stats.tiles) +
             " tiles differ from the baked ones and are built");
  reportMisses_ = false;
  if (mesh_.meshGeneration() != generation || !crowdOnMesh_) {
    crowdOnMesh_ = crowd_.useMesh(mesh_.mesh());
    if (!crowdOnMesh_) log.error("Navigation: out of memory for the crowd");
  } else if (stats.tilesRebuilt + stats.tilesBaked > stats.tilesPending) {
    crowd_.tilesChanged();
  }
  if (!stats.ok && !stats.tilesPending && errors.empty()) log.error(name + "has nothing walkable on it");
  return stats;
}

void Navigation::surfaceGone(NavSurface& surface) {
  if (&surface != surface_) return;
  surface_ = nullptr;
  crowd_.useMesh(nullptr);
  crowdOnMesh_ = false;
  // The tiles stay: the next load of the same place builds only what changed. Tiles
  // still waiting are left for that build to find again.
  mesh_.dropPending();
}

void Navigation::afterFrameUpdates(Engine& engine) {
  if (mesh_.pending() && surface_) {
    std::vector<std::string> errors;
    NavBuildStats progress;
    const int changed = mesh_.buildPending(errors, progress);
    for (const std::string& e : errors) engine.log().error(e);
    if (changed > 0 && crowdOnMesh_) crowd_.tilesChanged();
    NavBuildStats last = surface_->lastBuild();
    last.ok = progress.ok, last.tilesWithMesh = progress.tilesWithMesh, last.tilesPending = progress.tilesPending;
    surface_->buildProgressed(last);
  }
  crowd_.step(engine.clock().deltaTime, mesh_);
}

}  // namespace engine
