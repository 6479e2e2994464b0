// The motor starts from the scene's base force at the first frame, as the taxi's does.
#include "vehicle/DrivenCar.h"

void DrivenCar::fields(engine::FieldVisitor& v) {
  v("wheels", wheels);
  v("models", models);
  v("centerOfMass", centerOfMass);
  // Members of setup and input are listed under flat names, so a scene names "throttle", not
  // "input.throttle".
  v("maxSteerAngle", setup.maxSteerAngle);
  v("motorForce", motorForce);
  v("brakeForce", setup.brakeForce);
  v("drag", setup.drag);
  v("throttle", input.throttle);
  v("brake", input.brake);
  v("steer", input.steer);
  v("direction", input.direction);
}

void DrivenCar::onFirstFrame() {
  // motorForce is read just this once; changing it later does not reach motor_.
  motor_ = car::CarMotor::fromBase(motorForce);
  auto* body = object().get<engine::RigidBody>();
  if (body && centerOfMass) body->setCenterOfMass(centerOfMass->localPosition());
}

void DrivenCar::onPhysicsStep() {
  car::WheelCommands c = car::carDrive(input, setup, motor_);
  // The order is front right, front left, back right, back left; a short list gives null for the
  // rest.
  car::applyWheelCommands(c, {wheel(0), wheel(1), wheel(2), wheel(3)}, object().get<engine::RigidBody>());
  // Counts models, not wheels, so a model without a collider is passed null.
  for (std::size_t i = 0; i < models.size(); ++i) car::putWheelModel(wheel(i), models[i].get());
}
