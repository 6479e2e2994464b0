// Driving the taxi for real on the "DriveTest" ground, as a player does through the
// script protocol: the pedal held on the flat, braking from speed, coasting against the
// controller's own brake, full lock with every steering scheme, reverse, and a frozen
// body that stays put while the controller keeps working.
//
// Bands measured with the scene's tuning: 79 shown after 10 s of throttle; about 25 m
// to stop from there; a top speed of about 106 shown on the open ground.
#include <cmath>
#include <string>

#include "platform/physics.h"
#include "tests/vehicle/DrivingSession.h"
#include "vehicle/SimpleCarController_new.h"

namespace {

using engine::Vec3;
using vehicle_testing::DrivingSession;
using vehicle_testing::Json;

struct Drive : DrivingSession {
  void SetUp() override {
    run("load DriveTest");
    run("seconds 1");  // settle on the springs
  }
  int shownSpeed() { return std::stoi(run("get SpeedText")["text"].get<std::string>()); }
  Vec3 taxiAt() {
    Json p = run("get TaxiClassic")["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  float heading() { return run("get TaxiClassic")["yaw"].get<float>(); }
  engine::SceneObject& taxi() { return *e.find("TaxiClassic"); }
  engine::WheelCollider& wheel(const char* name) { return *e.find(name)->get<engine::WheelCollider>(); }
  SimpleCarController_new& car() { return *taxi().get<SimpleCarController_new>(); }
  // Signed difference between two headings, -180..180.
  static float turned(float from, float to) { return std::remainder(to - from, 360.0f); }
};

TEST_F(Drive, TenSecondsOfThrottleOnTheFlat) {
  Vec3 start = taxiAt();
  EXPECT_EQ(shownSpeed(), 0);
  run("down RacePedal");
  run("seconds 10");
  int speed = shownSpeed();
  EXPECT_GE(speed, 75);
  EXPECT_LE(speed, 90);
  EXPECT_EQ(speed, car().CurrentSpeed);
  Vec3 now = taxiAt();
  EXPECT_GT(now.z - start.z, 100);              // straight up the west road
  EXPECT_LT(std::fabs(now.x - start.x), 0.5f);  // and down its middle
  EXPECT_LT(std::fabs(turned(0, heading())), 1);
}

TEST_F(Drive, BrakingFromSpeedStopsWithinThirtyFiveMetres) {
  run("down RacePedal");
  run("seconds 10");
  ASSERT_GT(shownSpeed(), 70);
  run("up RacePedal");
  run("down BrakePedal");
  Vec3 from = taxiAt();
  int frames = 0;
  while (shownSpeed() > 0 && frames < 600) {
    run("frames 1");
    ++frames;
  }
  float distance = engine::distance(from, taxiAt());
  EXPECT_LT(frames, 300);  // under five seconds
  EXPECT_GT(distance, 15);
  EXPECT_LT(distance, 35);
  // Held by the brake, the drive torque still on.
  Vec3 stopped = taxiAt();
  run("seconds 2");
  EXPECT_LT(engine::distance(stopped, taxiAt()), 0.05f);
  EXPECT_GT(wheel("WheelColl_BL").motorTorque, 0);
  EXPECT_EQ(wheel("WheelColl_BL").brakeTorque, 1000);
}

TEST_F(Drive, CoastingAfterTheFirstPressHoldsAgainstTheDrive) {
  run("down RacePedal");
  run("seconds 1");
  run("up RacePedal");
  run("seconds 5");
  EXPECT_EQ(shownSpeed(), 0);
  // 750 on every wheel against 0.7 x the motor force: the car stands still.
  for (const char* w : {"WheelColl_FR", "WheelColl_FL", "WheelColl_BR", "WheelColl_BL"}) {
    EXPECT_EQ(wheel(w).brakeTorque, 750) << w;
    EXPECT_NEAR(wheel(w).motorTorque, 0.7f * car().MotorForce, 1e-3f) << w;
    EXPECT_GT(wheel(w).motorTorque, 0) << w;
  }
  Vec3 held = taxiAt();
  run("seconds 3");
  EXPECT_LT(engine::distance(held, taxiAt()), 0.01f);
}

TEST_F(Drive, TheSlopeHoldsAFreshCarAndACoastingOneFacingEitherWay) {
  run("place TaxiClassic 40 0.8 -15 0");  // half way up the slope, nose uphill
  run("seconds 2");
  Vec3 parked = taxiAt();
  EXPECT_GT(parked.y, 0.5f);
  run("seconds 3");
  EXPECT_LT(engine::distance(parked, taxiAt()), 0.01f);  // 750 holds it, no drive yet
  run("down RacePedal");
  run("frames 10");
  run("up RacePedal");
  run("seconds 2");
  run("click Rev");  // now the drive pushes downhill too
  Vec3 coasting = taxiAt();
  run("seconds 3");
  EXPECT_LT(engine::distance(coasting, taxiAt()), 0.01f);
  EXPECT_LT(wheel("WheelColl_FL").motorTorque, 0);
}

// East of the loop the open grass runs for more than a kilometre northwards.
constexpr const char* kOpenGround = "place TaxiClassic 120 0.05 -600 0";

TEST_F(Drive, OnTheOpenGroundTheTaxiTopsOutAndStaysThere) {
  run(kOpenGround);
  run("seconds 1");
  run("down RacePedal");
  run("seconds 25");
  int at25 = shownSpeed();
  run("seconds 5");
  int at30 = shownSpeed();
  EXPECT_GE(at30, 95);
  EXPECT_LE(at30, 115);
  EXPECT_LE(at30 - at25, 3) << "it has all but stopped gaining";
  EXPECT_LT(std::fabs(taxiAt().x - 120), 2.0f) << "and still runs straight";
}

TEST_F(Drive, AtSpeedASteeringTapTurnsALittleAndTheTaxiStraightensWhenLetGo) {
  run(kOpenGround);
  run("seconds 1");
  run("down RacePedal");
  int frames = 0;
  while (shownSpeed() < 100 && frames < 60 * 40) {
    run("frames 6");
    frames += 6;
  }
  ASSERT_GE(shownSpeed(), 100);
  float before = heading();
  run("down LeftBtn");
  run("seconds 0.4");
  run("up LeftBtn");
  float tapped = turned(before, heading());
  run("seconds 0.3");  // the steering is back in the middle
  float straight = turned(before, heading());
  run("seconds 1.5");
  float after = turned(before, heading());
  EXPECT_LT(tapped, -1) << "the tap turns it left";
  EXPECT_GT(tapped, -8) << "but only a little at this speed";
  EXPECT_LT(std::fabs(after - straight), 3) << "once the wheels are straight it stops turning";
  EXPECT_GT(taxi().up().y, 0.95f);
}

struct LockCase {
  const char* name;
  int scheme;
  const char* steer;  // the command that holds the steering at full left
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class FullLock : public Drive, public ::testing::WithParamInterface<LockCase> {};

TEST_P(FullLock, TurnsMoreThanAQuarterInFourSecondsWithoutRollingOver) {
  const LockCase& c = GetParam();
  run("pref set ControlIndex int " + std::to_string(c.scheme));
  run("call parado_manger.SwitchControl");
  run("place TaxiClassic 0 0.05 0 0");  // the open infield
  run("seconds 1");
  run(c.steer);
  run("down RacePedal");
  float last = heading(), total = 0;
  for (int i = 0; i < 8; ++i) {
    run("seconds 0.5");
    EXPECT_GT(taxi().up().y, 0.95f) << "tipping at " << (i + 1) * 0.5 << " s";
    float now = heading();
    total += turned(last, now);  // each half second turns well under half a turn
    last = now;
  }
  EXPECT_LT(total, -90);  // negative: to the left
  EXPECT_LT(taxiAt().y, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(EachScheme, FullLock,
                         ::testing::Values(LockCase{"LeftButton", 0, "down LeftBtn"},
                                           LockCase{"LeftArrowKey", 0, "key left press"},
                                           LockCase{"Wheel", 1, "wheel -540"}, LockCase{"Tilt", 2, "tilt -0.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drive, ReverseShowsANegativeSpeed) {
  Vec3 start = taxiAt();
  run("click Rev");
  run("down RacePedal");
  run("seconds 3");
  int speed = shownSpeed();
  EXPECT_LT(speed, -10);
  EXPECT_EQ(run("get SpeedText")["text"], std::to_string(speed));
  EXPECT_LT(taxiAt().z, start.z - 5);  // backwards, away from the road ahead
  run("up RacePedal");
  run("down BrakePedal");
  run("seconds 3");
  EXPECT_EQ(run("get SpeedText")["text"], "0");
}

TEST_F(Drive, AFrozenBodyStaysWhileTheControllerKeepsWorking) {
  taxi().get<engine::RigidBody>()->setKinematic(true);  // as the doors or game over do
  Vec3 frozen = taxiAt();
  run("down RacePedal");
  run("down LeftBtn");
  run("seconds 3");
  EXPECT_EQ(taxiAt(), frozen);
  EXPECT_EQ(run("get SpeedText")["text"], "0");
  EXPECT_NEAR(wheel("WheelColl_FR").motorTorque, 0.7f * car().MotorForce, 1e-3f);
  EXPECT_GT(car().MotorForce, car().MinMotorForce);  // the ramp went on
  EXPECT_FLOAT_EQ(wheel("WheelColl_FL").steerAngle, car().MaxSteerAngle * car().m_horizontalInput);
  EXPECT_LT(car().m_horizontalInput, -0.99f);
}

}  // namespace
