// Two runs of the same scene with the same inputs end in bit-identical poses.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/physics/TestCar.h"

using namespace physics_test;

namespace {

// Runs one scripted scene twice, each time in an engine of its own, and compares the outcomes as
// lists of floats. run() builds the scene, feeds the car inputs that depend only on the step
// number, then writes poses, velocities, wheel speeds and trigger counts in a fixed order, so the
// same place in two lists means the same quantity.
struct Snapshot {
  std::vector<float> numbers;  // poses, velocities, wheel spins, trigger counts
  bool operator==(const Snapshot& o) const {
    // Compares bits, not values: 0.0 and -0.0 differ here, though == calls them equal.
    return numbers.size() == o.numbers.size() &&
           std::memcmp(numbers.data(), o.numbers.data(), numbers.size() * sizeof(float)) == 0;
  }
};

// A pile of tumbling crates, a car that drives, steers, brakes and hits the pile, and a
// bay the crates fall through.
Snapshot run(int steps) {
  engine::Engine e;
  e.addSubsystem(std::make_unique<engine::PhysicsWorld>());
  SceneObject& ground = e.create("Ground");
  ground.add<engine::MeshCollider>().mesh = groundMesh(100);
  SceneObject& bay = e.create("Bay");
  bay.setPosition({0, 1, 20});
  auto& box = bay.add<engine::BoxCollider>();
  box.size = {6, 2, 6};
  box.isTrigger = true;
  TriggerLog& log = bay.add<TriggerLog>();
  std::vector<SceneObject*> crates;
  for (int i = 0; i < 24; ++i) {
    SceneObject& c = e.create("Crate");
    // Six layers of four: crate 5 is in column 1 of layer 1, so x = 0.9 - 1.3 = -0.4 and y = 1 +
    // 1.1 = 2.1.
    c.setPosition({static_cast<float>(i % 4) * 0.9f - 1.3f, 1.0f + static_cast<float>(i / 4) * 1.1f, 20});
    c.setEuler({static_cast<float>(i) * 7.0f, static_cast<float>(i) * 13.0f, 0});
    c.add<engine::BoxCollider>().size = {0.8f, 0.8f, 0.8f};
    c.add<engine::RigidBody>().setMass(15);
    crates.push_back(&c);
  }
  TestCar car(e, {1, 0.3f, -10});
  for (int i = 0; i < steps; ++i) {
    // Drives in steps 0 to 149, coasts to 249, then brakes.
    car.drive(i < 150 ? 600.0f : 0.0f);
    car.brake(i >= 250 ? 1200.0f : 0.0f);
    car.steer(i > 60 && i < 120 ? 8.0f : -3.0f);
    e.frame(engine::Clock::kFixedStep);
  }
  Snapshot s;
  auto put = [&](Vec3 v) { s.numbers.insert(s.numbers.end(), {v.x, v.y, v.z}); };
  for (SceneObject* c : crates) {
    put(c->position());
    Quat q = c->rotation();
    s.numbers.insert(s.numbers.end(), {q.x, q.y, q.z, q.w});
    put(c->get<engine::RigidBody>()->velocity());
  }
  put(car.position());
  put(car.body->velocity());
  for (auto* w : car.wheels()) s.numbers.push_back(w->rpm());
  // A std::map is walked in key order, so the counts line up between runs.
  for (auto& [line, n] : log.counts) s.numbers.push_back(static_cast<float>(n));
  return s;
}

}  // namespace

TEST(Determinism, TwoRunsOfTheSameSceneGiveBitIdenticalPoses) {
  Snapshot first = run(400);
  Snapshot second = run(400);
  ASSERT_FALSE(first.numbers.empty());
  EXPECT_TRUE(first == second);
  Snapshot shorter = run(399);
  EXPECT_FALSE(first == shorter) << "the snapshot does see the simulation move";
}
