// The navigation subsystem on Recast and Detour: owns the tiled navigation mesh of the
// scene's walkable surface and the crowd of agents walking on it, and steps the crowd
// after every frame's updates. Add one to the engine; NavSurface and NavAgent find it.
#pragma once

#include "platform/navigation.h"
#include "platform/recast/nav_crowd.h"
#include "platform/recast/nav_tiled_mesh.h"

namespace engine {

class Navigation final : public NavigationSystem {
 public:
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

  const NavTiledMesh& mesh() const { return mesh_; }

 private:
  NavTiledMesh mesh_;  // declared before the crowd, which holds pointers into it
  NavCrowd crowd_;
  const NavSurface* surface_ = nullptr;  // the surface the mesh was built from
  bool crowdOnMesh_ = false;             // the crowd walks on mesh_.mesh()
};

}  // namespace engine
