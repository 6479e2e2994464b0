// Navigation meshes built at run time, and the agents that walk on them.
//
// A NavSurface sits on the object that holds the walkable ground (the town). build()
// turns that ground and the static colliders standing on it into a navigation mesh;
// the game builds again whenever walkers must see a change (the taxi has parked by a
// stop). A NavAgent walks its object over the mesh towards a destination, keeping clear
// of other agents. Both work through the engine's NavigationSystem, a subsystem that a
// backend provides (platform/recast); without one they quietly do nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine.h"
#include "platform/scene.h"

namespace engine {

class NavSurface;
class NavAgent;

// What one build did.
struct NavBuildStats {
  bool ok = false;          // built, and the mesh holds walkable polygons
  int tiles = 0;            // tiles of the surface's grid
  int tilesRebuilt = 0;     // tiles whose input had changed and that Recast builds again
  int tilesWithMesh = 0;    // tiles that hold walkable polygons
  int tilesBaked = 0;       // changed tiles taken from the tiles baked with the game
  int tilesPending = 0;     // changed tiles still to be built in the coming frames
  double milliseconds = 0;  // wall time of the whole build
};

// The walkable ground of the scene. The colliders of this object and of its children
// give its extent; every collider over that extent, standing on it or lying under it,
// shapes the mesh: static boxes, spheres and meshes, and kinematic bodies such as a
// parked taxi. Triggers, bodies that physics moves and the walkers' own colliders do
// not. A box (or sphere) taller than the climb height is solid: nobody walks on its
// roof or inside it.
class NavSurface final : public ComponentOf<NavSurface> {
 public:
  // The walker the mesh is made for: a pedestrian by default.
  float agentRadius = 0.35f;  // metres kept clear of walls and obstacles
  float agentHeight = 1.8f;   // head room needed, metres
  float agentClimb = 0.35f;   // highest step walked up (kerbs), metres
  float agentSlope = 45.0f;   // steepest walkable slope, degrees
  // Resolution of the mesh and the size of its tiles (only changed tiles are rebuilt).
  float cellSize = 0.2f;    // metres, horizontally
  float cellHeight = 0.1f;  // metres, vertically
  float tileSize = 16.0f;   // metres, rounded to whole cells; a tile builds in ~4 ms

  // Builds the mesh, or brings it up to date by rebuilding only the tiles whose input
  // changed. False (and an error line) when nothing walkable could be built.
  bool build();
  const NavBuildStats& lastBuild() const { return last_; }
  // The navigation system's word on a build that goes on over the next frames.
  void buildProgressed(const NavBuildStats& stats) { last_ = stats; }

  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
  void onDetached() override;

 private:
  NavBuildStats last_;
};

// A walker. While active and enabled it stands on the navigation mesh and walks towards
// its destination; disabled, it stops and forgets its path. It moves its object every
// frame, on the ground, facing the way it walks.
class NavAgent final : public ComponentOf<NavAgent> {
 public:
  float speed = 1.4f;             // top speed, metres per second
  float acceleration = 8.0f;      // metres per second squared
  float angularSpeed = 360.0f;    // turning, degrees per second
  float stoppingDistance = 0.1f;  // stops this close to the destination, metres
  float radius = 0.3f;            // room kept from other agents, metres
  float height = 1.8f;            // metres

  // Walks to the point of the mesh nearest `target`. False (the agent stays; an error
  // line once) when there is no mesh or the target is not near it; false without a
  // line when the agent is disabled.
  bool setDestination(Vec3 target);
  // The last destination asked for (the object's position if none was).
  Vec3 destination() const;
  // Metres left along the path; 0 when standing.
  float remainingDistance() const;
  // Following a path to an unreached destination.
  bool hasPath() const;
  Vec3 velocity() const;
  // Moves the object to `position` at once, without walking. True when the agent now
  // stands on the mesh there.
  bool warp(Vec3 position);

  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
  void onActiveChanged(bool nowActive) override;
  void onDetached() override;

 private:
  Vec3 destination_{};
  bool hasDestination_ = false;
};

// The subsystem that owns the mesh and the crowd of agents (a backend implements it).
class NavigationSystem : public Subsystem {
 public:
  virtual NavBuildStats build(NavSurface& surface) = 0;
  virtual void surfaceGone(NavSurface& surface) = 0;
  virtual void agentJoined(NavAgent& agent) = 0;
  virtual void agentLeft(NavAgent& agent) = 0;
  virtual bool setDestination(NavAgent& agent, Vec3 target) = 0;
  virtual bool warp(NavAgent& agent, Vec3 position) = 0;
  virtual Vec3 velocity(const NavAgent& agent) const = 0;
  virtual float remainingDistance(const NavAgent& agent) const = 0;
  virtual bool hasPath(const NavAgent& agent) const = 0;
};

}  // namespace engine
