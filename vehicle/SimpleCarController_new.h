// Drives the player's car: a rigid body on four wheel colliders. Every physics step it
// turns the pedals, steering and arrow keys (through car::carDrive) into brake torque, motor torque, body
// damping, back-suspension travel and front steer angle; puts the visible wheels on the
// colliders' poses; and shows the speed, a whole number, on the game-play screen.
//
// Two things carry from step to step: the throttle factor (0 until the accelerator is
// first pressed, 0.7 from then on) and the motor force, which creeps up from the base
// force while the accelerator is held and falls back when it is let go.
#pragma once

#include <optional>

#include "platform/physics.h"
#include "platform/scene.h"
#include "vehicle/CarDrive.h"

class SimpleCarController_new : public engine::BehaviourOf<SimpleCarController_new> {
 public:
  static constexpr const char* kClassName = "SimpleCarController_new";
  static inline engine::Ref<SimpleCarController_new> Instance;  // set at start; nothing reads it
  static engine::Behaviour* published() { return Instance.get(); }

  // Set per car in the scene.
  engine::Ref<engine::WheelCollider> WheelColl_FR, WheelColl_FL, WheelColl_BR, WheelColl_BL;
  engine::Ref<engine::SceneObject> Wheel_FR, Wheel_FL, Wheel_BR, Wheel_BL;
  float MaxSteerAngle = 30;              // degrees at full steering input
  float MotorForce = 0;                  // its value at start is the base force
  float BrakeForce = 0;                  // torque on every wheel while braking
  float TurnForce = 8;                   // button steering: TurnForce/80 a step out, TurnForce/100 x 1.3 back
  float Drag = 0;                        // body damping while braking
  engine::Ref<engine::SceneObject> COM;  // its local position is the centre of mass

  // Run time.
  engine::Ref<engine::RigidBody> r_body;
  float m_horizontalInput = 0;  // steering, -1 full left .. 1 full right
  float m_verticalInput = 0;    // throttle factor
  float m_steeringAngle = 0;
  float MaxMotorForce = 0, MinMotorForce = 0, MotorForceIncrement = 0;
  float CurrentSpeed = 0;  // a whole number; negative rolling backwards

  // Another driver of the player's taxi (an autopilot): while set, this input drives the
  // car instead of the controls and the keys, through the same pedals' table and ramp; the
  // driver writes it every step and clears it to hand the car back.
  std::optional<car::DriveInput> otherDriver;

  void fields(engine::FieldVisitor& v) override;

  void onFirstFrame() override;
  void onPhysicsStep() override;

  void GetInput();
  void Steer();
  void UpdateWheelPoses();
  void CalculateSpeed();
  void Steer_By_PaddleControl();
  void Steer_By_SteeringWheel();
  void Steer_By_Tilt();
  static void UpdateWheelPose(engine::WheelCollider* collider, engine::SceneObject* model);

  // The speed figure of a wheel: radius x 6 x rpm x 60 / 1000 in single precision, to the
  // nearest whole number, halves to the even one. (6 rather than 2 pi: the shown figure
  // runs about 4.5 % under km/h.)
  static float SpeedFigure(float radius, float rpm);

 private:
  // This step's wishes of the player: pedals, keys and the chosen steering scheme (which
  // moves m_horizontalInput). Needs the controls' manager.
  car::DriveInput playerInput();
  car::CarWheels wheels() const;
};
