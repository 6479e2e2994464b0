// The pedals' table, first match wins: brake held -> BrakeForce and Drag; else
// accelerator held -> no brake, no damping, long back springs and a rising motor force;
// else coasting -> 750 brake torque, damping 0.5, longer back springs, a falling force.
// The drive torque (throttle x force x direction) goes on all four wheels whatever the
// pedals say, so after the first press a coasting car pushes against its own brake.
// The ramp tests before it steps and never clamps: the force may end one increment
// over its top or thirty under its base.
#include "vehicle/SimpleCarController_new.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/ui.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/CarNumbers.h"
#include "vehicle/parado_manger.h"

namespace {
using namespace car;

bool keyHeld(engine::Key k) { return engine::engine().input().held(k); }
}  // namespace

void SimpleCarController_new::fields(engine::FieldVisitor& v) {
  v("WheelColl_FR", WheelColl_FR);
  v("WheelColl_FL", WheelColl_FL);
  v("WheelColl_BR", WheelColl_BR);
  v("WheelColl_BL", WheelColl_BL);
  v("Wheel_FR", Wheel_FR);
  v("Wheel_FL", Wheel_FL);
  v("Wheel_BR", Wheel_BR);
  v("Wheel_BL", Wheel_BL);
  v("MaxSteerAngle", MaxSteerAngle);
  v("MotorForce", MotorForce);
  v("BrakeForce", BrakeForce);
  v("TurnForce", TurnForce);
  v("Drag", Drag);
  v("COM", COM);
  v("r_body", r_body);
  v("m_horizontalInput", m_horizontalInput);
  v("m_verticalInput", m_verticalInput);
  v("m_steeringAngle", m_steeringAngle);
  v("MaxMotorForce", MaxMotorForce);
  v("MinMotorForce", MinMotorForce);
  v("MotorForceIncrement", MotorForceIncrement);
  v("CurrentSpeed", CurrentSpeed);
}

void SimpleCarController_new::onFirstFrame() {
  Instance = *this;
  r_body = object().get<engine::RigidBody>();
  float base = MotorForce;
  MaxMotorForce = base * kMaxMotorForceFactor;
  MinMotorForce = base;
  MotorForceIncrement = base / kMotorForceIncrementDivisor;
  if (r_body && COM) r_body->setCenterOfMass(COM->localPosition());
}

void SimpleCarController_new::onPhysicsStep() {
  GetInput();
  Steer();
  UpdateWheelPoses();
  CalculateSpeed();
}

void SimpleCarController_new::setBrakeTorque(float torque) {
  for (auto* w : {WheelColl_FR.get(), WheelColl_FL.get(), WheelColl_BR.get(), WheelColl_BL.get()})
    if (w) w->brakeTorque = torque;
}

void SimpleCarController_new::GetInput() {
  parado_manger* gm = parado_manger::GM.get();
  if (!gm) return;

  // Pedals.
  bool brake = gm->Brake || keyHeld(engine::Key::Down);
  bool accelerate = gm->Accelerate || keyHeld(engine::Key::Up);
  if (brake) {
    setBrakeTorque(BrakeForce);
    if (r_body) r_body->setLinearDamping(Drag);
  } else if (accelerate) {
    setBrakeTorque(0);
    if (r_body) r_body->setLinearDamping(0);
    for (auto* w : {WheelColl_BR.get(), WheelColl_BL.get()})
      if (w) w->suspensionDistance = kDriveSuspension;
    if (MotorForce < MaxMotorForce) MotorForce += MotorForceIncrement;
    m_verticalInput = kThrottle;
  } else {
    setBrakeTorque(kCoastBrake);
    if (r_body) r_body->setLinearDamping(kCoastDamping);
    for (auto* w : {WheelColl_BR.get(), WheelColl_BL.get()})
      if (w) w->suspensionDistance = kCoastSuspension;
    if (MotorForce > MinMotorForce) MotorForce -= kCoastFallIncrements * MotorForceIncrement;
  }

  // Steering.
  switch (gm->AssignedControl) {
    case parado_manger::Paddle: Steer_By_PaddleControl(); break;
    case parado_manger::Steering: Steer_By_SteeringWheel(); break;
    default: Steer_By_Tilt(); break;
  }

  // Drive, on every wheel, whatever the pedals chose.
  float torque = m_verticalInput * MotorForce * static_cast<float>(gm->Direction);
  for (auto* w : {WheelColl_FL.get(), WheelColl_FR.get(), WheelColl_BR.get(), WheelColl_BL.get()})
    if (w) w->motorTorque = torque;
}

void SimpleCarController_new::Steer_By_PaddleControl() {
  parado_manger* gm = parado_manger::GM.get();
  if (!gm) return;
  float& h = m_horizontalInput;
  if (gm->Left || keyHeld(engine::Key::Left)) {
    if (h > -1) h -= TurnForce / kTurnOutDivisor;
  } else if (gm->Right || keyHeld(engine::Key::Right)) {
    if (h < 1) h += TurnForce / kTurnOutDivisor;
  } else {
    float back = TurnForce / kTurnBackDivisor * kTurnBackFactor;
    if (h > back) h -= back;
    else if (h < -back) h += back;
    else h = 0;
  }
}

void SimpleCarController_new::Steer_By_SteeringWheel() {
  parado_manger* gm = parado_manger::GM.get();
  if (!gm || !gm->StreeingBtn) return;
  if (auto* wheel = gm->StreeingBtn->get<engine::SteeringWheel>())
    m_horizontalInput = wheel->angle() / kWheelDegreesForFullLock;
}

void SimpleCarController_new::Steer_By_Tilt() {
  float x = engine::engine().input().acceleration().x;
  // Compared in single precision: a reading of exactly 0.1 is inside the dead zone.
  if (x < -kTiltDeadZone || x > kTiltDeadZone) m_horizontalInput = std::clamp(kTiltGain * x, -1.0f, 1.0f);
  else m_horizontalInput = 0;
}

void SimpleCarController_new::Steer() {
  m_steeringAngle = MaxSteerAngle * m_horizontalInput;
  if (auto* w = WheelColl_FR.get()) w->steerAngle = m_steeringAngle;
  if (auto* w = WheelColl_FL.get()) w->steerAngle = m_steeringAngle;
}

void SimpleCarController_new::UpdateWheelPose(engine::WheelCollider* collider, engine::SceneObject* model) {
  if (!collider || !model) return;
  engine::Vec3 position;
  engine::Quat rotation;
  collider->worldPose(position, rotation);
  model->setPosition(position);
  model->setRotation(rotation);
}

void SimpleCarController_new::UpdateWheelPoses() {
  UpdateWheelPose(WheelColl_FR.get(), Wheel_FR.get());
  UpdateWheelPose(WheelColl_FL.get(), Wheel_FL.get());
  UpdateWheelPose(WheelColl_BR.get(), Wheel_BR.get());
  UpdateWheelPose(WheelColl_BL.get(), Wheel_BL.get());
}

float SimpleCarController_new::SpeedFigure(float radius, float rpm) {
  float v = radius * kSpeedFactor * rpm * 60.0f / 1000.0f;
  // Halves go to the even neighbour: nearbyint under the default rounding mode, which
  // the game never changes.
  float whole = std::nearbyint(v);
  return whole == 0 ? 0.0f : whole;  // never show "-0"
}

void SimpleCarController_new::CalculateSpeed() {
  engine::WheelCollider* wheel = WheelColl_FL.get();
  if (!wheel) return;
  CurrentSpeed = SpeedFigure(wheel->radius, wheel->rpm());
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  if (!screen || !screen->SpeedText) return;
  char digits[48];
  std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(CurrentSpeed));
  screen->SpeedText->text = digits;
}
