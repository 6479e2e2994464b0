// The car controller's arithmetic, step by step on a car with no physics world under it:
// what each pedal state puts on the wheels, the motor-force ramp and where it may end,
// button, wheel and tilt steering, and the speed figure. Driving for real is in
// drive_test_scene_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/SimpleCarController_new.h"
#include "vehicle/parado_manger.h"

namespace {

constexpr float kBase = 400, kBrake = 1000, kDrag = 0.3f, kSceneSuspension = 0.25f;

struct CarBench : ::testing::Test {
  engine::Engine e;
  parado_manger* gm = nullptr;
  SimpleCarController_new* car = nullptr;
  engine::SteeringWheel* wheel = nullptr;
  engine::WheelCollider* fr = nullptr;
  engine::WheelCollider* fl = nullptr;
  engine::WheelCollider* br = nullptr;
  engine::WheelCollider* bl = nullptr;

  void SetUp() override {
    auto& steering = e.create("Wheel");
    wheel = &steering.add<engine::SteeringWheel>();
    wheel->maximumAngle = 720;
    gm = &e.create("Controls").add<parado_manger>();
    gm->StreeingBtn = steering;
    gm->ControlSprite = {"a", "b", "c"};

    auto& taxi = e.create("Taxi");
    taxi.add<engine::RigidBody>();
    auto wheelAt = [&](const char* name) {
      auto& w = e.create(name, &taxi).add<engine::WheelCollider>();
      w.suspensionDistance = kSceneSuspension;
      return &w;
    };
    fr = wheelAt("FR");
    fl = wheelAt("FL");
    br = wheelAt("BR");
    bl = wheelAt("BL");
    auto& com = e.create("COM", &taxi);
    com.setLocalPosition({0, 0.4f, 0.2f});
    car = &taxi.add<SimpleCarController_new>();
    car->WheelColl_FR = *fr;
    car->WheelColl_FL = *fl;
    car->WheelColl_BR = *br;
    car->WheelColl_BL = *bl;
    car->COM = com;
    car->MotorForce = kBase;
    car->BrakeForce = kBrake;
    car->Drag = kDrag;
    car->TurnForce = 8;
    car->MaxSteerAngle = 30;
    e.frame(0);  // first frames: the manager and the controller start; no physics step yet
  }

  engine::RigidBody& body() { return *car->r_body.get(); }
  void keys(bool up, bool down, bool left, bool right) {
    e.input().setKey(engine::Key::Up, up);
    e.input().setKey(engine::Key::Down, down);
    e.input().setKey(engine::Key::Left, left);
    e.input().setKey(engine::Key::Right, right);
  }
};

TEST_F(CarBench, StartFixesTheRampAndTheCentreOfMass) {
  EXPECT_EQ(SimpleCarController_new::Instance.get(), car);
  EXPECT_FLOAT_EQ(car->MinMotorForce, kBase);
  EXPECT_FLOAT_EQ(car->MaxMotorForce, kBase * 10.5f);
  EXPECT_FLOAT_EQ(car->MotorForceIncrement, kBase / 5200);
  EXPECT_EQ(body().centerOfMass(), (engine::Vec3{0, 0.4f, 0.2f}));
}

// ---- Pedals ----

struct PedalCase {
  const char* name;
  bool pressedBefore;  // the accelerator was held once, then let go
  bool brakeButton, accelButton, downKey, upKey;
  float brakeTorque, damping, backSuspension;  // back suspension < 0: as it was
  float throttle;                              // expected drive torque / base force
  float forceSteps;                            // motor force change, in increments
};
void PrintTo(const PedalCase& c, std::ostream* os) { *os << c.name; }

class Pedals : public CarBench, public ::testing::WithParamInterface<PedalCase> {};

TEST_P(Pedals, PutTheirRowOnTheWheels) {
  const PedalCase& c = GetParam();
  float force = kBase;
  if (c.pressedBefore) {
    gm->Accelerate = true;
    car->GetInput();
    gm->Accelerate = false;
    force = car->MotorForce;
    // Lift the force well over the base so the row's change of it shows.
    car->MotorForce = force = kBase + 40 * car->MotorForceIncrement;
    body().setLinearDamping(7);  // something the row must overwrite
  }
  gm->Brake = c.brakeButton;
  gm->Accelerate = c.accelButton;
  keys(c.upKey, c.downKey, false, false);
  car->GetInput();

  for (auto* w : {fr, fl, br, bl}) {
    EXPECT_FLOAT_EQ(w->brakeTorque, c.brakeTorque);
    EXPECT_NEAR(w->motorTorque, c.throttle * car->MotorForce, 1e-3f);
  }
  EXPECT_FLOAT_EQ(body().linearDamping(), c.damping);
  float expectSpring = c.backSuspension < 0 ? kSceneSuspension : c.backSuspension;
  EXPECT_FLOAT_EQ(br->suspensionDistance, expectSpring);
  EXPECT_FLOAT_EQ(bl->suspensionDistance, expectSpring);
  EXPECT_FLOAT_EQ(fr->suspensionDistance, kSceneSuspension);  // the front never changes
  EXPECT_NEAR(car->MotorForce - force, c.forceSteps * car->MotorForceIncrement, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    EachRow, Pedals,
    ::testing::Values(
        // Never pressed: coasting holds the car with 750 on every wheel and no drive.
        PedalCase{"FreshCarCoasts", false, false, false, false, false, 750, 0.5f, 0.39f, 0, 0},
        PedalCase{"AcceleratorButton", false, false, true, false, false, 0, 0, 0.3f, 0.7f, 1},
        PedalCase{"UpKey", false, false, false, false, true, 0, 0, 0.3f, 0.7f, 1},
        // Braking keeps the damping the brake row sets and the suspension as it was.
        PedalCase{"BrakeButton", false, true, false, false, false, kBrake, kDrag, -1, 0, 0},
        PedalCase{"DownKey", false, false, false, true, false, kBrake, kDrag, -1, 0, 0},
        // Both pedals: the brake wins; no ramp, and a fresh car has no throttle yet.
        PedalCase{"BothPedalsFresh", false, true, true, false, false, kBrake, kDrag, -1, 0, 0},
        // After the first press the drive stays on while braking and while coasting.
        PedalCase{"BothPedalsAfterAPress", true, true, true, false, false, kBrake, kDrag, 0.3f, 0.7f, 0},
        PedalCase{"CoastingAfterAPress", true, false, false, false, false, 750, 0.5f, 0.39f, 0.7f, -30},
        PedalCase{"BrakingAfterAPress", true, true, false, false, false, kBrake, kDrag, 0.3f, 0.7f, 0}));

TEST_F(CarBench, DriveTorqueFollowsTheDirection) {
  gm->Accelerate = true;
  gm->Direction = -1;
  car->GetInput();
  for (auto* w : {fr, fl, br, bl}) EXPECT_FLOAT_EQ(w->motorTorque, -0.7f * car->MotorForce);
}

// ---- Motor-force ramp ----

TEST_F(CarBench, TheRampClimbsToTenAndAHalfTimesAndMayOvershootByOneIncrement) {
  gm->Accelerate = true;
  int steps = 0;
  while (car->MotorForce < car->MaxMotorForce && steps < 60000) {
    car->GetInput();
    ++steps;
  }
  // 49,400 steps in exact arithmetic; single precision drifts a little.
  EXPECT_NEAR(steps, 49400, 100);
  float top = car->MotorForce;
  EXPECT_GE(top, car->MaxMotorForce);
  EXPECT_LE(top, car->MaxMotorForce + car->MotorForceIncrement);
  for (int i = 0; i < 100; ++i) car->GetInput();
  EXPECT_EQ(car->MotorForce, top);  // held there: the test fails before it adds
  for (auto* w : {fr, fl, br, bl}) EXPECT_FLOAT_EQ(w->motorTorque, 0.7f * top);
}

TEST_F(CarBench, LettingGoFallsThirtyIncrementsAStepAndMayUndershootTheBase) {
  gm->Accelerate = true;
  for (int i = 0; i < 100; ++i) car->GetInput();
  float held = car->MotorForce;
  EXPECT_NEAR(held, kBase + 100 * car->MotorForceIncrement, 0.01f);
  gm->Accelerate = false;
  car->GetInput();
  EXPECT_NEAR(car->MotorForce, held - 30 * car->MotorForceIncrement, 0.01f);
  for (int i = 0; i < 10; ++i) car->GetInput();
  float bottom = car->MotorForce;
  EXPECT_LE(bottom, car->MinMotorForce);
  EXPECT_GT(bottom, car->MinMotorForce - 30 * car->MotorForceIncrement);
  for (int i = 0; i < 10; ++i) car->GetInput();
  EXPECT_EQ(car->MotorForce, bottom);  // stays below the base until the next press
}

// ---- Steering ----

struct PaddleCase {
  const char* name;
  float start;
  bool leftButton, rightButton, leftKey, rightKey;
  std::vector<float> expected;  // h after each step
};
void PrintTo(const PaddleCase& c, std::ostream* os) { *os << c.name; }

class Paddle : public CarBench, public ::testing::WithParamInterface<PaddleCase> {};

TEST_P(Paddle, MovesTheInputByTurnForceEightySteps) {
  const PaddleCase& c = GetParam();
  car->m_horizontalInput = c.start;
  gm->Left = c.leftButton;
  gm->Right = c.rightButton;
  keys(false, false, c.leftKey, c.rightKey);
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    car->GetInput();
    car->Steer();
    EXPECT_NEAR(car->m_horizontalInput, c.expected[i], 1e-5f) << "step " << i + 1;
    EXPECT_NEAR(fr->steerAngle, 30 * c.expected[i], 1e-4f);
    EXPECT_NEAR(fl->steerAngle, 30 * c.expected[i], 1e-4f);
    EXPECT_EQ(br->steerAngle, 0);
    EXPECT_EQ(bl->steerAngle, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TurnForceEight, Paddle,
    ::testing::Values(PaddleCase{"LeftButton", 0, true, false, false, false, {-0.1f, -0.2f, -0.3f}},
                      PaddleCase{"RightKey", 0, false, false, false, true, {0.1f, 0.2f, 0.3f}},
                      PaddleCase{"LeftWinsOverRight", 0, true, true, false, true, {-0.1f, -0.2f}},
                      PaddleCase{"LeftKeyWinsOverRightButton", 0, false, true, true, false, {-0.1f}},
                      // At the end stop it may pass -1 by less than a step, then holds.
                      PaddleCase{"StopsPastFullLock", -0.95f, true, false, false, false, {-1.05f, -1.05f}},
                      PaddleCase{"AlreadyAtFullLock", 1, false, true, false, false, {1, 1}},
                      // Let go: back by 0.104 a step, snapped to 0 within 0.104.
                      PaddleCase{"ReturnsToCentre", 0.3f, false, false, false, false, {0.196f, 0.092f, 0, 0}},
                      PaddleCase{"ReturnsFromTheLeft", -0.21f, false, false, false, false, {-0.106f, -0.002f, 0}},
                      PaddleCase{"SnapsWithinAStep", 0.1f, false, false, false, false, {0}}));

TEST_F(CarBench, ArrowKeysSteerOnlyWithTheButtonScheme) {
  gm->AssignedControl = parado_manger::Steering;
  keys(false, false, true, false);
  car->GetInput();
  EXPECT_EQ(car->m_horizontalInput, 0);
  gm->AssignedControl = parado_manger::Tilt;
  car->GetInput();
  EXPECT_EQ(car->m_horizontalInput, 0);
}

struct WheelCase {
  float degrees, input;
};

TEST_F(CarBench, TheWheelAngleIsDividedByFiveHundredAndForty) {
  gm->AssignedControl = parado_manger::Steering;
  // Not clamped: 600 degrees on a wheel that turns that far is more than full lock.
  const WheelCase cases[] = {{270, 0.5f}, {-135, -0.25f}, {0, 0}, {540, 1}, {600, 600 / 540.0f}};
  for (auto c : cases) {
    wheel->hold(c.degrees);
    car->GetInput();
    EXPECT_FLOAT_EQ(car->m_horizontalInput, c.input) << c.degrees;
  }
}

struct TiltCase {
  float x, input;
};

TEST_F(CarBench, TiltHasADeadZoneAndIsLimited) {
  gm->AssignedControl = parado_manger::Tilt;
  // The dead zone includes its edges; 6 x the reading beyond it, limited to +-1.
  const TiltCase cases[] = {{0.1f, 0},     {-0.1f, 0},       {-0.05f, 0}, {0, 0},  {0.2f, 1},
                            {0.15f, 0.9f}, {-0.12f, -0.72f}, {0.5f, 1},   {-3, -1}};
  for (auto c : cases) {
    e.input().setAcceleration({c.x, 0, -1});
    car->GetInput();
    EXPECT_FLOAT_EQ(car->m_horizontalInput, c.input) << c.x;
  }
}

// The player's tilt settings: the sensitivity scales the gain (its middle is the gain
// of 6), and the reading taken as level is taken off every reading first.
struct TiltSettingsCase {
  const char* name;
  float sensitivity, neutral, x, input;
};

TEST_F(CarBench, TiltFollowsThePlayersSensitivityAndLevel) {
  gm->AssignedControl = parado_manger::Tilt;
  const TiltSettingsCase cases[] = {
      {"the middle is the gain of six", 0.5f, 0, 0.15f, 0.9f},
      {"least sensitive: a quarter", 0, 0, 0.2f, 0.3f},
      {"least sensitive, well tilted", 0, 0, 0.5f, 0.75f},
      {"most sensitive", 1, 0, 0.09f, 0},
      {"most sensitive: full lock soon", 1, 0, 0.12f, 1},
      {"below the range counts as the least", -3, 0, 0.2f, 0.3f},
      {"held tilted, recentred there", 0.5f, 0.5f, 0.5f, 0},
      {"the dead zone round the new level", 0.5f, 0.5f, 0.58f, 0},
      {"a little more than the new level", 0.5f, 0.5f, 0.65f, 0.9f},
      {"back towards flat steers the other way", 0.5f, 0.5f, 0.3f, -1},
  };
  for (const auto& c : cases) {
    e.prefs().setFloat(keys::TiltSensitivity, c.sensitivity);
    e.prefs().setFloat(keys::TiltNeutral, c.neutral);
    e.input().setAcceleration({c.x, 0, -1});
    car->GetInput();
    EXPECT_NEAR(car->m_horizontalInput, c.input, 1e-5f) << c.name;
  }
}

// ---- Speed ----

struct SpeedCase {
  float radius, rpm, shown;
};

TEST(SpeedFigure, RadiusTimesSixTimesRpmTimesSixtyOverAThousandToTheEvenWhole) {
  const SpeedCase cases[] = {
      {0.35f, 400, 50},                                   // 50.4
      {0.35f, -400, -50}, {0.35f, 0, 0}, {0.35f, -1, 0},  // -0.126 shows 0, not -0
      {0.5f, 25, 4},                                      // exactly 4.5: to the even 4
      {0.5f, 75, 14},                                     // exactly 13.5: to the even 14
      {0.5f, -25, -4},                                    // -4.5
      {0.5f, -75, -14},                                   // -13.5
      {0.35f, 1000, 126},
  };
  for (auto c : cases) {
    float v = SimpleCarController_new::SpeedFigure(c.radius, c.rpm);
    EXPECT_EQ(v, c.shown) << c.radius << " m at " << c.rpm << " rpm";
    EXPECT_FALSE(std::signbit(v) && v == 0);
  }
}

TEST_F(CarBench, TheSpeedGoesToTheGamePlayScreensText) {
  auto& screen = e.create("Screen").add<CanavasMannager>();
  auto& text = e.create("Speed").add<engine::Text>();
  screen.SpeedText = text;
  e.frame(0.02f);  // one physics step; a wheel that never ran shows 0
  EXPECT_EQ(text.text, "0");
  EXPECT_EQ(car->CurrentSpeed, 0);
}

TEST_F(CarBench, VisibleWheelsSitOnTheColliderPoses) {
  auto& model = e.create("Wheel_FR");
  car->Wheel_FR = model;
  fr->steerAngle = 0;
  car->m_horizontalInput = 0.5f;
  car->Steer();
  car->UpdateWheelPoses();
  engine::Vec3 p;
  engine::Quat q;
  fr->worldPose(p, q);
  EXPECT_EQ(model.position(), p);
  EXPECT_LT(engine::Quat::angle(model.rotation(), q), 0.01f);
  EXPECT_NEAR(model.yaw(), 15, 1e-3f);
}

TEST_F(CarBench, WithoutTheManagerTheInputsAreLeftAlone) {
  e.destroy(gm->object());
  e.frame(0.02f);
  gm = nullptr;
  e.input().setKey(engine::Key::Up, true);
  float before = car->MotorForce;
  car->GetInput();
  EXPECT_EQ(car->MotorForce, before);
  EXPECT_EQ(fr->motorTorque, 0);
}

}  // namespace
