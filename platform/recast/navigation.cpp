// Builds for the surface, and the crowd's step after the frame updates. The tiled mesh
// outlives its surface, so loading the same scene again reuses its tiles.
#include "platform/recast/navigation.h"

#include "platform/engine.h"
#include "platform/recast/nav_input.h"

namespace engine {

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
  // One surface at a time. A new one (the same town loaded again) starts from the tiles
  // the last one left: only tiles whose input differs are built again.
  surface_ = &surface;

  const std::uint64_t generation = mesh_.meshGeneration();
  std::vector<std::string> errors;
  NavBuildStats stats = mesh_.update(input, config, errors);
  for (const std::string& e : errors) log.error(e);
  if (mesh_.meshGeneration() != generation || !crowdOnMesh_) {
    crowdOnMesh_ = crowd_.useMesh(mesh_.mesh());
    if (!crowdOnMesh_) log.error("Navigation: out of memory for the crowd");
  } else if (stats.tilesRebuilt > 0) {
    crowd_.tilesChanged();
  }
  if (!stats.ok && errors.empty()) log.error(name + "has nothing walkable on it");
  return stats;
}

void Navigation::surfaceGone(NavSurface& surface) {
  if (&surface != surface_) return;
  surface_ = nullptr;
  crowd_.useMesh(nullptr);
  crowdOnMesh_ = false;
  // The tiles stay: the next load of the same place builds only what changed.
}

void Navigation::afterFrameUpdates(Engine& engine) { crowd_.step(engine.clock().deltaTime, mesh_); }

}  // namespace engine
