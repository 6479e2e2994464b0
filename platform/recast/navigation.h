// The navigation subsystem on Recast and Detour: owns the tiled navigation mesh of the
// scene's walkable surface and the crowd of agents walking on it, and steps the crowd
// after every frame's updates. Add one to the engine; NavSurface and NavAgent find it.
//
// A scene's first build reads the tiles baked with the game for that scene (a file per
// town scene in kBakedTilesFolder, made by the build's nav_bake tool), so a town's first
// load takes its tiles from there. Without
// threads (the browser) the tiles that still need Recast are built a few per frame; with
// them the game rebuilds on a worker (setTileLanding), so opening the taxi's doors costs
// the frame only the change detection.
#pragma once

#include <filesystem>
#include <string>

#include "platform/navigation.h"
#include "platform/recast/nav_baked_tiles.h"
#include "platform/recast/nav_crowd.h"
#include "platform/recast/nav_tiled_mesh.h"

namespace engine {

class Navigation final : public NavigationSystem {
 public:
  // Where the build puts the baked tiles, one file per town scene (empty when this build
  // has none), and the file of a scene there.
  static const char* const kBakedTilesFolder;
  static std::filesystem::path bakedTilesOf(const std::filesystem::path& folder, const std::string& scene);
  // Tile building per frame without threads: room for one tile or two in a 60 Hz frame.
  static constexpr double kSlicedBudgetMs = 8;

  Navigation();

  NavBuildStats build(NavSurface& surface) override;
  void surfaceGone(NavSurface& surface) override;
  void agentJoined(NavAgent& agent) override { crowd_.join(agent); }
  void agentLeft(NavAgent& agent) override { crowd_.leave(agent); }
  bool setDestination(NavAgent& agent, Vec3 target) override { return crowd_.setDestination(agent, target); }
  bool warp(NavAgent& agent, Vec3 position) override { return crowd_.warp(agent, position, mesh_); }
  Vec3 velocity(const NavAgent& agent) const override { return crowd_.velocity(agent); }
  float remainingDistance(const NavAgent& agent) const override { return crowd_.remainingDistance(agent); }
  bool hasPath(const NavAgent& agent) const override { return crowd_.hasPath(agent); }

  void afterFrameUpdates(Engine& engine) override;

  // One baked tile file for every scene from now on, read at the next build; an empty
  // path reads none.
  void useBakedTiles(std::filesystem::path file);
  // Copies every tile built from now on into `sink` (nullptr stops): what the bake writes.
  void keepBuiltTiles(NavBakedTiles* sink) { mesh_.keepBuiltTiles(sink); }
  // Milliseconds of tile building per frame; 0 builds every changed tile in build().
  void setFrameBudget(double milliseconds) { mesh_.setFrameBudget(milliseconds); }
  // Rebuilds of a mesh that has tiles on a worker thread, the old tiles in use until the
  // new ones are taken (nav_tiled_mesh.h); InTheBuild (the default) builds them in build().
  void setTileLanding(TileLanding landing) { mesh_.setTileLanding(landing); }

  const NavTiledMesh& mesh() const { return mesh_; }

 private:
  // Reads the scene's baked tiles unless they are the ones in memory.
  void readBakedTiles(Log& log, const std::string& scene);

  NavTiledMesh mesh_;  // declared before the crowd, which holds pointers into it
  NavCrowd crowd_;
  NavSurface* surface_ = nullptr;      // the surface the mesh was built from
  bool crowdOnMesh_ = false;           // the crowd walks on mesh_.mesh()
  std::filesystem::path bakedFolder_;  // a file per scene in it
  std::filesystem::path fixedFile_;    // else this one, for every scene (fixed_)
  bool fixed_ = false;
  std::filesystem::path bakedFile_;  // the file read last
  bool bakedRead_ = false;
  bool reportMisses_ = false;  // the first build after reading says what the bake lacked
  NavBakedTiles baked_;
};

}  // namespace engine
