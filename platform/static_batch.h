// Static batching: the meshes of things that never move (buildings, kerbs, trees) merged
// into a few big meshes, one per material and patch of ground, so a town of hundreds of
// pieces draws in a few dozen calls and off-screen patches are still culled whole.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

namespace engine {

class StaticBatch {
 public:
  // Merges every enabled mesh renderer on the active objects under `root` (root
  // included) into new renderers on new children of `root`: one per material, shadow
  // settings and `cellSize` square of ground. The merged renderers are disabled; their
  // objects stay (colliders, triggers, names). Returns the number of batches made.
  // Objects moved later do not move their part of a batch: batch only what stays put.
  static int combine(Engine& engine, SceneObject& root, float cellSize = 64);
};

}  // namespace engine
