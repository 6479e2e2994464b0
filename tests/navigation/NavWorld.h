// A small world for navigation tests: an engine with the navigation subsystem, a flat
// ground, boxes standing on it and walkers, and simulate(seconds) at 60 frames a second.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/recast/navigation.h"

namespace nav_testing {

using engine::Vec3;

// Whether a point lies inside a box's footprint seen from above (axis-aligned boxes).
inline bool inFootprint(Vec3 p, Vec3 center, Vec3 size) {
  return std::abs(p.x - center.x) < size.x / 2 && std::abs(p.z - center.z) < size.z / 2;
}

inline float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct NavWorld {
  engine::Engine e;
  engine::SceneObject* groundObject = nullptr;
  engine::NavSurface* surface = nullptr;

  explicit NavWorld(bool withNavigation = true) {
    if (withNavigation) e.addSubsystem(std::make_unique<engine::Navigation>());
  }

  // A square of flat ground, its top at y = 0, centred on `middle`.
  engine::NavSurface& ground(float side, Vec3 middle = {}) {
    groundObject = &e.create("Ground");
    groundObject->setPosition(middle);
    auto& box = groundObject->add<engine::BoxCollider>();
    box.center = {0, -0.1f, 0};
    box.size = {side, 0.2f, side};
    surface = &groundObject->add<engine::NavSurface>();
    return *surface;
  }

  // A box standing on the ground with its footprint centred on (x, z).
  engine::SceneObject& block(const std::string& name, Vec3 footprintCentre, Vec3 size) {
    auto& o = e.create(name);
    o.setPosition({footprintCentre.x, size.y / 2, footprintCentre.z});
    o.add<engine::BoxCollider>().size = size;
    return o;
  }

  engine::NavAgent& walker(const std::string& name, Vec3 at) {
    auto& o = e.create(name);
    o.setPosition(at);
    return o.add<engine::NavAgent>();
  }

  bool build() { return surface->build(); }

  // Runs frames of 1/60 s; `each` sees the world after every frame.
  void simulate(float seconds, const std::function<void()>& each = {}) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      e.frame(1.0f / 60.0f);
      if (each) each();
    }
  }
};

}  // namespace nav_testing
