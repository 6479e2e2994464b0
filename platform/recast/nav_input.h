// The world geometry a navigation mesh is built from, gathered from the scene.
//
// Everything becomes one soup of world-space triangles (nine floats each, no index),
// which is easy to cut into tiles and to hash, plus the footprints of solid obstacles:
// the mesh builder sees only surfaces, so without footprints the roofs of buildings
// and the floor inside them would count as walkable.
#pragma once

#include <vector>

#include "platform/math.h"

namespace engine {

class NavSurface;

// A solid thing standing on the ground: nothing walkable inside its outline between
// its bottom and its top.
struct NavObstacle {
  std::vector<float> outline;  // convex, x y z per corner (y unused)
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  float bottom = 0, top = 0;
};

struct NavInput {
  // The surface's extent on the ground; tiles cover exactly this.
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  std::vector<float> triangles;  // world space, 9 floats per triangle
  std::vector<NavObstacle> obstacles;

  std::size_t triangleCount() const { return triangles.size() / 9; }

  // Gathers the surface's own colliders (for its extent) and every static collider of
  // the scene over that extent. `climb` is the tallest box that still counts as a step.
  // Colliders that cannot be used are left out with an error line each.
  static NavInput collect(const NavSurface& surface, float climb);
};

}  // namespace engine
