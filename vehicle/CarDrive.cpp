// The table and the ramp test before they step and never clamp: the force may end one
// increment over its top, or thirty under its base, where it stays until the throttle
// is held again. A coasting car with a throttle factor pushes against its own brake.
#include "vehicle/CarDrive.h"

#include "vehicle/CarNumbers.h"

namespace car {

CarMotor CarMotor::fromBase(float base) {
  CarMotor m;
  m.force = base;
  m.maxForce = base * kMaxMotorForceFactor;
  m.minForce = base;
  m.increment = base / kMotorForceIncrementDivisor;
  return m;
}

WheelCommands carDrive(const DriveInput& input, const CarSetup& setup, CarMotor& motor) {
  WheelCommands c;
  if (input.brake > 0) {
    c.brakeTorque = setup.brakeForce * input.brake;
    c.linearDamping = setup.drag;
  } else if (input.throttle > 0) {
    c.brakeTorque = 0;
    c.linearDamping = 0;
    c.backSuspension = kDriveSuspension;
    if (motor.force < motor.maxForce) motor.force += motor.increment;
    motor.throttleFactor = kThrottle * input.throttle;
  } else {
    c.brakeTorque = kCoastBrake;
    c.linearDamping = kCoastDamping;
    c.backSuspension = kCoastSuspension;
    if (motor.force > motor.minForce) motor.force -= kCoastFallIncrements * motor.increment;
  }
  c.motorTorque = motor.throttleFactor * motor.force * static_cast<float>(input.direction);
  c.steerAngle = setup.maxSteerAngle * input.steer;
  return c;
}

void applyWheelCommands(const WheelCommands& c, const CarWheels& wheels, engine::RigidBody* body) {
  for (auto* w : {wheels.fr, wheels.fl, wheels.br, wheels.bl})
    if (w) {
      w->brakeTorque = c.brakeTorque;
      w->motorTorque = c.motorTorque;
    }
  if (body) body->setLinearDamping(c.linearDamping);
  if (c.backSuspension)
    for (auto* w : {wheels.br, wheels.bl})
      if (w) w->suspensionDistance = *c.backSuspension;
  for (auto* w : {wheels.fr, wheels.fl})
    if (w) w->steerAngle = c.steerAngle;
}

void putWheelModel(engine::WheelCollider* collider, engine::SceneObject* model) {
  if (!collider || !model) return;
  engine::Vec3 position;
  engine::Quat rotation;
  collider->worldPose(position, rotation);
  model->setPosition(position);
  model->setRotation(rotation);
}

}  // namespace car
