// A car for physics tests, built like the game's taxis: a body box on a rigid body of
// 1200 kg with its centre of mass low in the middle, four wheel colliders, and a small
// driver of its own (torque on all four wheels, brakes, steering on the front pair) in
// place of the game's controller. The wheel settings are the ones suggested for a taxi.
#pragma once

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

struct TestCar {
  static constexpr float kMass = 1200;
  SceneObject* root = nullptr;
  engine::RigidBody* body = nullptr;
  engine::WheelCollider* frontLeft = nullptr;
  engine::WheelCollider* frontRight = nullptr;
  engine::WheelCollider* backLeft = nullptr;
  engine::WheelCollider* backRight = nullptr;

  TestCar(engine::Engine& e, Vec3 position, float yawDegrees = 0) {
    root = &e.create("Car");
    root->setTag("Player");
    root->setPosition(position);
    root->setRotation(Quat::euler(0, yawDegrees, 0));
    auto& chassis = root->add<engine::BoxCollider>();
    chassis.center = {0, 0.55f, 0};
    chassis.size = {1.8f, 0.7f, 4.4f};
    body = &root->add<engine::RigidBody>();
    body->setMass(kMass);
    body->setCenterOfMass({0, 0.35f, 0.1f});
    frontLeft = &wheel(e, "FL", {-0.8f, 0.45f, 1.35f});
    frontRight = &wheel(e, "FR", {0.8f, 0.45f, 1.35f});
    backLeft = &wheel(e, "BL", {-0.8f, 0.45f, -1.35f});
    backRight = &wheel(e, "BR", {0.8f, 0.45f, -1.35f});
  }

  engine::WheelCollider& wheel(engine::Engine& e, const char* name, Vec3 local) {
    SceneObject& w = e.create(std::string("Wheel") + name, root);
    w.setLocalPosition(local);
    return w.add<engine::WheelCollider>();
  }

  std::vector<engine::WheelCollider*> wheels() const { return {frontLeft, frontRight, backLeft, backRight}; }
  void drive(float torque) {
    for (auto* w : wheels()) w->motorTorque = torque;
  }
  void brake(float torque) {
    for (auto* w : wheels()) w->brakeTorque = torque;
  }
  void steer(float degrees) { frontLeft->steerAngle = frontRight->steerAngle = degrees; }

  Vec3 position() const { return root->position(); }
  Vec3 forward() const { return root->forward(); }
  float forwardSpeed() const { return dot(body->velocity(), root->forward()); }
  float speed() const { return length(body->velocity()); }
  float uprightness() const { return root->up().y; }  // 1 standing, 0 on its side
};

}  // namespace physics_test
