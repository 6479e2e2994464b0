// The player's driver: the pedals (the controls' flags or the Up and Down keys) and the
// chosen steering scheme make a DriveInput; CarDrive turns it into the wheels' commands
// (the pedals' table and the motor-force ramp). The button steering's ramp is the
// player's own and stays here, in m_horizontalInput.
#include "vehicle/SimpleCarController_new.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/ui.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/CarNumbers.h"
#include "vehicle/parado_manger.h"

namespace {
using namespace car;

bool keyHeld(engine::Key k) { return engine::engine().input().held(k); }
}  // namespace

// Run-time values such as the throttle factor and the motor force are visited along with the
// scene's settings; otherDriver is not.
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
  // MotorForce still holds the base force here, so the ramp's limits and increment have to be
  // taken from it now: GetInput overwrites it from the first physics step on.
  car::CarMotor motor = car::CarMotor::fromBase(MotorForce);
  MaxMotorForce = motor.maxForce;
  MinMotorForce = motor.minForce;
  MotorForceIncrement = motor.increment;
  // The position is relative to COM's parent, so it fits the body only while COM hangs directly
  // under the car.
  if (r_body && COM) r_body->setCenterOfMass(COM->localPosition());
}

// GetInput comes first because it settles m_horizontalInput, which Steer turns into this step's
// wheel angle.
void SimpleCarController_new::onPhysicsStep() {
  GetInput();
  Steer();
  UpdateWheelPoses();
  CalculateSpeed();
}

car::DriveInput SimpleCarController_new::playerInput() {
  parado_manger* gm = parado_manger::GM.get();
  car::DriveInput in;
  // The pedals are all or nothing, 0 or 1. Both can be 1 in the same step; the choice between them
  // is left to carDrive.
  in.brake = gm->Brake || keyHeld(engine::Key::Down) ? 1.0f : 0.0f;
  in.throttle = gm->Accelerate || keyHeld(engine::Key::Up) ? 1.0f : 0.0f;
  // Each scheme leaves its result in m_horizontalInput instead of returning it, so the switch must
  // run before in.steer is filled.
  switch (gm->AssignedControl) {
    case parado_manger::Paddle: Steer_By_PaddleControl(); break;
    case parado_manger::Steering: Steer_By_SteeringWheel(); break;
    default: Steer_By_Tilt(); break;
  }
  in.steer = m_horizontalInput;
  in.direction = gm->Direction;
  return in;
}

void SimpleCarController_new::GetInput() {
  car::DriveInput in;
  if (otherDriver) {
    in = *otherDriver;
    m_horizontalInput = in.steer;  // what Steer turns the front wheels by
  } else {
    // Without a manager no new wheel commands are given, and the throttle factor and motor force
    // stay as they were.
    if (!parado_manger::GM) return;
    in = playerInput();
  }
  // The ramp's state lives in the fields between steps: it is loaded into a local motor, advanced
  // by carDrive and written back below. Without the write-back the ramp would start afresh each
  // step.
  car::CarMotor motor{m_verticalInput, MotorForce, MinMotorForce, MaxMotorForce, MotorForceIncrement};
  car::WheelCommands commands = car::carDrive(in, {MaxSteerAngle, BrakeForce, Drag}, motor);
  m_verticalInput = motor.throttleFactor;
  MotorForce = motor.force;
  car::applyWheelCommands(commands, wheels(), r_body.get());
}

// The order is front right, front left, back right, back left, and is matched by position to
// CarWheels' members.
car::CarWheels SimpleCarController_new::wheels() const {
  return {WheelColl_FR.get(), WheelColl_FL.get(), WheelColl_BR.get(), WheelColl_BL.get()};
}

void SimpleCarController_new::Steer_By_PaddleControl() {
  parado_manger* gm = parado_manger::GM.get();
  if (!gm) return;
  float& h = m_horizontalInput;
  if (gm->Left || keyHeld(engine::Key::Left)) {
    // The limit is tested before the step, so the last step can end slightly past -1. With
    // TurnForce 8 a step is 0.1, about ten steps from centre to full lock. Left wins when both
    // sides are held.
    if (h > -1) h -= TurnForce / kTurnOutDivisor;
  } else if (gm->Right || keyHeld(engine::Key::Right)) {
    if (h < 1) h += TurnForce / kTurnOutDivisor;
  } else {
    float back = TurnForce / kTurnBackDivisor * kTurnBackFactor;
    // A remainder no larger than one step snaps to 0, so the steering doesn't swing about the
    // centre. With TurnForce 8 a step back is 0.104: 0.3 goes to 0.196, 0.092, then 0.
    if (h > back) h -= back;
    else if (h < -back) h += back;
    else h = 0;
  }
}

void SimpleCarController_new::Steer_By_SteeringWheel() {
  parado_manger* gm = parado_manger::GM.get();
  // With no wheel widget the steering keeps its last value.
  if (!gm || !gm->StreeingBtn) return;
  if (auto* wheel = gm->StreeingBtn->get<engine::SteeringWheel>())
    m_horizontalInput = wheel->angle() / kWheelDegreesForFullLock;
}

void SimpleCarController_new::Steer_By_Tilt() {
  // The reading less the one the player took as level ("Recentre"; none until then).
  auto& prefs = engine::prefs();
  float x = engine::engine().input().acceleration().x - prefs.getFloat(keys::TiltNeutral);
  // The gain multiplies the whole reading, not just the part beyond the dead zone: at gain 2, 0.3
  // steers 0.6, while 0.6 would give 1.2 and is limited to 1.
  float gain = tiltGain(prefs.getFloat(keys::TiltSensitivity, keys::TiltSensitivityAbsent));
  // Compared in single precision: a reading of exactly 0.1 is inside the dead zone.
  if (x < -kTiltDeadZone || x > kTiltDeadZone) m_horizontalInput = std::clamp(gain * x, -1.0f, 1.0f);
  else m_horizontalInput = 0;
}

void SimpleCarController_new::Steer() {
  // Half input with a MaxSteerAngle of 30 gives 15 degrees, set on the front colliders only.
  m_steeringAngle = MaxSteerAngle * m_horizontalInput;
  if (auto* w = WheelColl_FR.get()) w->steerAngle = m_steeringAngle;
  if (auto* w = WheelColl_FL.get()) w->steerAngle = m_steeringAngle;
}

void SimpleCarController_new::UpdateWheelPose(engine::WheelCollider* collider, engine::SceneObject* model) {
  car::putWheelModel(collider, model);
}

void SimpleCarController_new::UpdateWheelPoses() {
  UpdateWheelPose(WheelColl_FR.get(), Wheel_FR.get());
  UpdateWheelPose(WheelColl_FL.get(), Wheel_FL.get());
  UpdateWheelPose(WheelColl_BR.get(), Wheel_BR.get());
  UpdateWheelPose(WheelColl_BL.get(), Wheel_BL.get());
}

float SimpleCarController_new::SpeedFigure(float radius, float rpm) {
  // Radius 0.35 at 500 rpm gives 0.35 x 6 x 500 x 60 / 1000 = 63.
  float v = radius * kSpeedFactor * rpm * 60.0f / 1000.0f;
  // Halves go to the even neighbour: nearbyint under the default rounding mode, which
  // the game never changes.
  float whole = std::nearbyint(v);
  return whole == 0 ? 0.0f : whole;  // never show "-0"
}

void SimpleCarController_new::CalculateSpeed() {
  engine::WheelCollider* wheel = WheelColl_FL.get();
  if (!wheel) return;
  // The front left wheel alone stands for the car's speed. CurrentSpeed is set before the screen
  // is looked up, so it stays up to date with no screen to show it.
  CurrentSpeed = SpeedFigure(wheel->radius, wheel->rpm());
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  if (!screen || !screen->SpeedText) return;
  // Room for any finite float: the largest has 39 digits, plus a sign and the terminator.
  char digits[48];
  std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(CurrentSpeed));
  screen->SpeedText->text = digits;
}
