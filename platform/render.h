// What the game sets on things that are drawn: the line renderer (the guide line),
// and, from the drawing backend, cameras, meshes, materials, lights and the sky.
#pragma once

#include <vector>

#include "platform/scene.h"

namespace engine {

class LineRenderer final : public ComponentOf<LineRenderer> {
 public:
  std::vector<Vec3> points;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  float startWidth = 0.1f, endWidth = 0.1f;
  void setPositionCount(int n) { points.resize(static_cast<std::size_t>(std::max(0, n))); }
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<std::size_t>(i) < points.size()) points[static_cast<std::size_t>(i)] = p;
  }
  void report(nlohmann::ordered_json& out) const override;
};

}  // namespace engine
