// One physics step of a world the size of the city: a taxi on four wheels with its four
// wheel markers, 300 static boxes (buildings, kerbs, props), 60 trigger volumes (bays,
// fuel stations, checkpoints) and the road as one mesh. The taxi drives in circles
// through the town so that its wheels, contacts and triggers all have work to do.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

struct City {
  engine::Engine e;
  engine::PhysicsWorld* world = nullptr;
  std::vector<engine::WheelCollider*> wheels;

  City() {
    auto w = std::make_unique<engine::PhysicsWorld>();
    world = w.get();
    e.addSubsystem(std::move(w));
    auto road = std::make_shared<engine::TriangleMesh>();
    // The road: a 400 m square in 20 m tiles.
    const int n = 20;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x) road->vertices.push_back({-200.0f + 20.0f * x, 0, -200.0f + 20.0f * z});
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        std::uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
        road->indices.insert(road->indices.end(), {a, c, b, b, c, d});
      }
    e.create("Road").add<engine::MeshCollider>().mesh = road;
    for (int i = 0; i < 300; ++i) {  // buildings on a grid, the streets between them
      SceneObject& b = e.create("Building");
      float x = -190.0f + 20.0f * static_cast<float>(i % 20), z = -190.0f + 26.0f * static_cast<float>(i / 20);
      b.setPosition({x + 60, 4, z});
      b.add<engine::BoxCollider>().size = {8, 8, 8};
    }
    for (int i = 0; i < 60; ++i) {  // bays along the taxi's circle and elsewhere
      SceneObject& t = e.create("Bay");
      float a = static_cast<float>(i) * 0.21f;
      float r = i % 2 ? 30.0f : 80.0f;
      t.setPosition({r * std::cos(a), 0.5f, r * std::sin(a)});
      auto& box = t.add<engine::BoxCollider>();
      box.size = {4, 1, 6};
      box.isTrigger = true;
    }
    SceneObject& taxi = e.create("Taxi");
    taxi.setPosition({30, 0.3f, 0});
    auto& chassis = taxi.add<engine::BoxCollider>();
    chassis.center = {0, 0.55f, 0};
    chassis.size = {1.8f, 0.7f, 4.4f};
    auto& body = taxi.add<engine::RigidBody>();
    body.setMass(1200);
    body.setCenterOfMass({0, 0.35f, 0.1f});
    const char* tags[] = {"FL", "FR", "BL", "BR"};
    Vec3 spots[] = {{-0.8f, 0.45f, 1.35f}, {0.8f, 0.45f, 1.35f}, {-0.8f, 0.45f, -1.35f}, {0.8f, 0.45f, -1.35f}};
    for (int i = 0; i < 4; ++i) {
      SceneObject& w = e.create(std::string("Wheel") + tags[i], &taxi);
      w.setLocalPosition(spots[i]);
      wheels.push_back(&w.add<engine::WheelCollider>());
      SceneObject& m = e.create(std::string("Marker") + tags[i], &taxi);
      m.setTag(tags[i]);
      m.setLocalPosition(spots[i] - Vec3{0, 0.5f, 0});
      auto& box = m.add<engine::BoxCollider>();
      box.size = {0.3f, 0.3f, 0.3f};
      box.isTrigger = true;
    }
    for (auto* w : wheels) w->motorTorque = 250;
    wheels[0]->steerAngle = wheels[1]->steerAngle = 12;
    for (int i = 0; i < 200; ++i) e.frame(engine::Clock::kFixedStep);
  }
};

void BM_PhysicsStepOfTheCity(benchmark::State& state) {
  City city;
  for (auto _ : state) city.world->physicsStep(city.e, engine::Clock::kFixedStep);
  state.counters["bullet_objects"] = city.world->bulletObjectCount();
  state.counters["trigger_contacts"] = static_cast<double>(city.world->triggerContactCount());
}
BENCHMARK(BM_PhysicsStepOfTheCity)->Unit(benchmark::kMicrosecond);

}  // namespace
