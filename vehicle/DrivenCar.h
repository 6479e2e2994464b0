// A car driven by whoever fills its `input`: a town car's own logic, an autopilot, a
// test. Every physics step it turns that input into the wheels' commands through
// CarDrive, as the player's taxi does, and puts the visible wheels on the colliders'
// poses. It reads no controls and no keys, so any number of them drive independently.
#pragma once

#include <vector>

#include "platform/physics.h"
#include "platform/scene.h"
#include "vehicle/CarDrive.h"

class DrivenCar : public engine::BehaviourOf<DrivenCar> {
 public:
  static constexpr const char* kClassName = "DrivenCar";

  // Set per car in the scene.
  std::vector<engine::Ref<engine::WheelCollider>> wheels;  // front right, front left, back right, back left
  std::vector<engine::Ref<engine::SceneObject>> models;    // the visible wheels, in the same order
  engine::Ref<engine::SceneObject> centerOfMass;           // its local position, if set
  car::CarSetup setup;
  float motorForce = 0;  // the base force the motor's ramp starts from

  // The driver's wishes, read every physics step.
  car::DriveInput input;

  void fields(engine::FieldVisitor& v) override;
  void onFirstFrame() override;
  void onPhysicsStep() override;

  const car::CarMotor& motor() const { return motor_; }

 private:
  engine::WheelCollider* wheel(std::size_t i) const { return i < wheels.size() ? wheels[i].get() : nullptr; }
  car::CarMotor motor_;
};
