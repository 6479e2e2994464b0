// What the world looks like this frame, gathered in one walk of the object tree: the
// camera to draw from, the sun, every mesh renderer with its world matrix and box, and
// every line renderer. Inactive branches are skipped whole.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/mat4.h"
#include "platform/render.h"

namespace engine {

class Engine;

struct MeshItem {
  const MeshRenderer* renderer;
  Mat4 world;
  Bounds box;          // world space
  std::uint64_t look;  // the mesh, its version and the world matrix, hashed: what it looks like
};

struct SceneSnapshot {
  const Camera* camera = nullptr;
  Vec3 cameraPosition{};
  Quat cameraRotation{};
  const Light* sun = nullptr;
  Vec3 sunDirection{0, -1, 0};  // the way the light travels
  std::vector<MeshItem> meshes;
  std::vector<const LineRenderer*> lines;

  void gather(const Engine& engine);
};

}  // namespace engine
