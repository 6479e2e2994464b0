// A small world for physics tests: an engine with the physics subsystem and a flat
// ground, helpers that make boxes and triggers, and simulate(seconds), which runs the
// engine's frames at 60 per second so tests read like what happens in the game.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace physics_test {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

// A square of ground, 2 × halfSize across, facing up, tilted by `slopeDegrees` about X
// (positive: the road climbs towards +Z).
inline std::shared_ptr<engine::TriangleMesh> groundMesh(float halfSize) {
  auto m = std::make_shared<engine::TriangleMesh>();
  float h = halfSize;
  m->vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
  m->indices = {0, 2, 1, 0, 3, 2};
  return m;
}

// Writes every trigger report its object hears as "<phase>:<other object's name>", and
// counts them by that text.
class TriggerLog : public engine::BehaviourOf<TriggerLog> {
 public:
  static constexpr const char* kClassName = "TriggerLog";
  std::vector<std::string> lines;
  std::map<std::string, int> counts;
  std::vector<std::string> otherTags;
  void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
  void onTriggerStay(engine::Collider& other) override { note("stay", other); }
  void onTriggerLeave(engine::Collider& other) override { note("leave", other); }
  int count(const std::string& line) const {
    auto it = counts.find(line);
    return it == counts.end() ? 0 : it->second;
  }
  void clear() {
    lines.clear();
    counts.clear();
    otherTags.clear();
  }

 private:
  void note(const char* phase, engine::Collider& other) {
    std::string line = std::string(phase) + ":" + other.object().name();
    lines.push_back(line);
    ++counts[line];
    otherTags.push_back(other.object().tag());
  }
};

struct PhysicsFixture : ::testing::Test {
  engine::Engine e;
  engine::PhysicsWorld* world = nullptr;
  SceneObject* ground = nullptr;

  PhysicsFixture() {
    auto w = std::make_unique<engine::PhysicsWorld>();
    world = w.get();
    e.addSubsystem(std::move(w));
  }

  // A flat ground of mesh at y = 0 (or tilted about X by `slopeDegrees`).
  SceneObject& makeGround(float slopeDegrees = 0, float halfSize = 200) {
    SceneObject& g = e.create("Ground");
    g.setRotation(Quat::euler(-slopeDegrees, 0, 0));
    g.add<engine::MeshCollider>().mesh = groundMesh(halfSize);
    ground = &g;
    return g;
  }

  SceneObject& makeBox(const std::string& name, Vec3 position, Vec3 size, float mass) {
    SceneObject& o = e.create(name);
    o.setPosition(position);
    o.add<engine::BoxCollider>().size = size;
    o.add<engine::RigidBody>().setMass(mass);
    return o;
  }

  SceneObject& makeWall(const std::string& name, Vec3 position, Vec3 size) {
    SceneObject& o = e.create(name);
    o.setPosition(position);
    o.add<engine::BoxCollider>().size = size;
    return o;
  }

  SceneObject& makeTrigger(const std::string& name, Vec3 position, Vec3 size) {
    SceneObject& o = e.create(name);
    o.setPosition(position);
    auto& box = o.add<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o;
  }

  // Runs frames of 1/60 s for `seconds` (three frames per five physics steps).
  void simulate(float seconds) {
    int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
  // Exactly `n` physics steps, one per frame.
  void steps(int n) {
    for (int i = 0; i < n; ++i) e.frame(engine::Clock::kFixedStep);
  }
};

}  // namespace physics_test
