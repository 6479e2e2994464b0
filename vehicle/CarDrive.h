// What drives a car, apart from who is driving it. A driver (the player's controls,
// a town car's own logic, an autopilot) fills a DriveInput each physics step; carDrive
// turns it and the car's motor state into the wheels' commands through the pedals' table
// and the motor-force ramp; applyWheelCommands puts them on the wheels and the body.
// Nothing here reads the controls or the keyboard, so every car can have its own driver.
#pragma once

#include <optional>

#include "platform/physics.h"
#include "platform/scene.h"

namespace car {

// One step's wishes of a driver.
struct DriveInput {
  float throttle = 0;  // 0..1; held when above 0
  float brake = 0;     // 0..1; held when above 0, and it wins over the throttle
  float steer = 0;     // -1 full left .. 1 full right (not clamped: the buttons' ramp may pass 1 a little)
  int direction = 1;   // 1 forward, -1 reverse
};

// A car's fixed tuning, set per car in its scene.
struct CarSetup {
  float maxSteerAngle = 30;  // degrees at steer 1
  float brakeForce = 0;      // torque on every wheel at full brake
  float drag = 0;            // body damping while braking
};

// What carries from step to step: the throttle factor (0 until the throttle is first
// held, then the drive share for good) and the motor force with the ramp's bounds.
struct CarMotor {
  float throttleFactor = 0;
  float force = 0;
  float minForce = 0, maxForce = 0, increment = 0;

  // The motor of a car whose base force is `base`: the ramp runs from it to 10.5 times it.
  static CarMotor fromBase(float base);
};

// One step's commands for the wheels and the body.
struct WheelCommands {
  float brakeTorque = 0;                // every wheel
  float linearDamping = 0;              // the body
  std::optional<float> backSuspension;  // both back wheels; none leaves them as they are
  float motorTorque = 0;                // every wheel
  float steerAngle = 0;                 // both front wheels
};

// The pedals' table (first match wins: brake, throttle, coasting), the ramp, and the
// drive torque, which goes on whatever the pedals chose once the throttle was first held.
WheelCommands carDrive(const DriveInput& input, const CarSetup& setup, CarMotor& motor);

// A car's four wheel colliders; any may be missing (it is skipped).
struct CarWheels {
  engine::WheelCollider *fr = nullptr, *fl = nullptr, *br = nullptr, *bl = nullptr;
};

void applyWheelCommands(const WheelCommands& c, const CarWheels& wheels, engine::RigidBody* body);

// Puts a visible wheel model on its collider's pose.
void putWheelModel(engine::WheelCollider* collider, engine::SceneObject* model);

}  // namespace car
