// Wheel colliders under a test car: it settles on its springs, drives, brakes, holds on a
// slope, corners, reverses, and meets kerbs and walls at speed, as a car should.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/physics/TestCar.h"

using namespace physics_test;

namespace {

// The ground is laid in the constructor, so it exists before a test creates its car and the wheels
// have something to settle on.
struct Driving : PhysicsFixture {
  Driving() { makeGround(); }
};

// The argument tilts the ground so that the car's forward direction points uphill, and a released
// car gains negative forward speed.
struct Slope : PhysicsFixture {
  Slope() { makeGround(5); }
};

// Only x is compared, so the result means sideways drift only for a car that heads along z.
float sideways(const TestCar& car, Vec3 start) { return std::fabs(car.position().x - start.x); }

}  // namespace

TEST_F(Driving, TheCarSettlesOnItsSpringsAndThenStandsStill) {
  TestCar car(e, {0, 0.3f, 0});
  simulate(2);
  // The first two seconds let the drop from 0.3 m die out. The pose taken here then measures creep
  // alone, not the settling.
  Vec3 rest = car.position();
  Quat restRotation = car.root->rotation();
  simulate(3);
  EXPECT_LT(distance(car.position(), rest), 1e-4f);
  EXPECT_LT(Quat::angle(car.root->rotation(), restRotation), 0.005f);
  for (auto* w : car.wheels()) {
    EXPECT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->rpm(), 0, 0.01f);
    // A quarter of the weight is 1200 × 9.81 / 4 = 2943 N. The 15 % tolerance, about 441 N, leaves
    // room for an uneven split between the axles.
    EXPECT_NEAR(w->state().load, TestCar::kMass * 9.81f / 4, 0.15f * TestCar::kMass * 9.81f / 4);
    Vec3 p;
    Quat q;
    w->worldPose(p, q);
    EXPECT_NEAR(p.y, w->radius, 0.01f) << "the drawn wheel stands on the ground";
  }
}

TEST_F(Driving, WheelRaysSeeNeitherTriggersNorTheCarsOwnBody) {
  TestCar plain(e, {-10, 0.3f, 0});
  TestCar inBay(e, {10, 0.3f, 0});
  // The two cars differ only in their x and in this volume. Its top is at y = 1, so a wheel ray
  // that stopped on it would make the car rest at another height than its twin.
  makeTrigger("Bay", {10, 0.5f, 0}, {6, 1, 8});
  simulate(2);
  EXPECT_NEAR(inBay.position().y, plain.position().y, 1e-5f);
  EXPECT_LT(plain.position().y, 0.2f) << "it rests on the ground, not on its own chassis";
}

TEST_F(Driving, MotorTorqueDrivesTheCarStraightAhead) {
  TestCar car(e, {0, 0.3f, -100});
  simulate(1);
  Vec3 start = car.position();
  car.drive(300);
  simulate(4);
  // 4 × 300 N·m at 0.35 m on 1200 kg, less rolling resistance: about 2.7 m/s².
  EXPECT_NEAR(car.forwardSpeed(), 10.8f, 0.5f);
  // From rest at 2.7 m/s² for 4 s the car covers 0.5 × 2.7 × 16 = 21.6 m, a little over the limit.
  EXPECT_GT(car.position().z - start.z, 20);
  EXPECT_LT(sideways(car, start), 0.01f) << "stayed within 1 cm sideways";
  EXPECT_NEAR(car.root->yaw(), 0, 0.2f);
  // The controller's speed read-out: radius × 6 × rpm × 60 / 1000 is about km/h.
  float shown = car.frontLeft->radius * 6 * car.frontLeft->rpm() * 60 / 1000;
  // True km/h is radius × rpm × 2π / 60 × 3.6, so the read-out is 6 / 2π, or about 0.955, of it:
  // at 10.8 m/s it shows 37.1 instead of 38.9.
  EXPECT_NEAR(shown, car.forwardSpeed() * 3.6f * 6 / (2 * engine::kPi), 0.5f);
}

TEST_F(Driving, BrakesStopTheCarWithoutRollingBackOrTurningTheWheelsBackwards) {
  TestCar car(e, {0, 0.3f, -100});
  simulate(1);
  car.body->setVelocity(car.forward() * 15);
  car.brake(1500);
  float lowestRpm = 0, start = car.position().z;
  // At 1 g the stop from 15 m/s takes about 1.5 s and 11.5 m, and 150 steps of 0.02 s are 3 s. The
  // minimum is taken at each step because a wheel that spun backwards only briefly would be missed
  // at the end.
  for (int i = 0; i < 150; ++i) {
    steps(1);
    for (auto* w : car.wheels()) lowestRpm = std::min(lowestRpm, w->rpm());
  }
  EXPECT_LT(std::fabs(car.forwardSpeed()), 0.01f);
  EXPECT_NEAR(car.position().z - start, 12, 3) << "about a 1 g stop from 54 km/h";
  EXPECT_GE(lowestRpm, 0.0f);
  float stopped = car.position().z;
  float lowest = stopped;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    lowest = std::min(lowest, car.position().z);
  }
  EXPECT_GT(lowest, stopped - 0.001f) << "no sliding back";
}

TEST_F(Driving, DriveAndBrakeOnTheSameWheelAddUp) {
  struct Case {
    float drive, brake;
    bool moves;
  };
  // A brake holds against any smaller drive in either direction, so 300 and -300 both lose to 750.
  // A drive of 1000 leaves 250 N·m per wheel to move the car.
  for (Case c : {Case{0, 750, false}, Case{300, 750, false}, Case{-300, 750, false}, Case{1000, 750, true},
                 Case{300, 0, true}}) {
    // The x follows the drive, for example 15 for 300 and -15 for -300.
    TestCar car(e, {c.drive * 0.05f, 0.3f, 0});
    simulate(1);
    Vec3 start = car.position();
    car.drive(c.drive);
    car.brake(c.brake);
    simulate(3);
    float moved = distance(car.position(), start);
    if (c.moves) {
      EXPECT_GT(moved, 0.5f) << "drive " << c.drive << " brake " << c.brake;
      // The product is positive only when speed and drive have the same sign, which covers forward
      // and reverse alike.
      EXPECT_GT(car.forwardSpeed() * c.drive, 0) << "it moves the way it is driven";
    } else {
      EXPECT_LT(moved, 0.001f) << "drive " << c.drive << " brake " << c.brake;
    }
    // Destruction waits for the end of the frame, so one step runs to remove this car before the
    // next is made.
    e.destroy(*car.root);
    steps(1);
  }
}

TEST_F(Slope, ABrakedCarStandsOnAGentleSlopeAndAFreeOneRollsDown) {
  TestCar car(e, {0, 0.3f, 0});
  car.brake(750);
  simulate(2);
  Vec3 parked = car.position();
  simulate(5);
  EXPECT_LT(distance(car.position(), parked), 0.001f);
  car.brake(0);
  simulate(2);
  EXPECT_LT(car.forwardSpeed(), -0.5f) << "downhill is backwards";
}

TEST_F(Driving, TheCarCornersUnderSteerWithoutRollingOver) {
  for (float steer : {20.0f, -20.0f}) {
    TestCar car(e, {steer * 5, 0.3f, -150});
    simulate(1);
    car.body->setVelocity(car.forward() * 15);
    car.drive(200);
    car.steer(steer);
    float lowestUp = 1, highest = 0;
    // 120 slices of 1/30 s make 4 s. Sampling after each slice catches a short roll or hop that
    // the final pose would hide.
    for (int i = 0; i < 120; ++i) {
      simulate(1.0f / 30.0f);
      lowestUp = std::min(lowestUp, car.uprightness());
      highest = std::max(highest, car.position().y);
    }
    Vec3 heading = car.forward();
    EXPECT_GT(lowestUp, 0.95f) << "steer " << steer;
    EXPECT_LT(highest, 0.3f);
    // The sign of heading.x tells the side only while the car has turned less than 180°, so a much
    // longer run could flip it.
    EXPECT_GT(heading.x * steer, 0) << "positive steer turns right";
    EXPECT_GT(car.speed(), 8);
    e.destroy(*car.root);
    steps(1);
  }
}

TEST_F(Driving, ReversingTurnsTheWheelsBackwards) {
  TestCar car(e, {0, 0.3f, 0});
  simulate(1);
  car.drive(-300);
  simulate(2);
  EXPECT_LT(car.forwardSpeed(), -4);
  // At the 0.35 m radius, -4 m/s is about -109 rpm, so this limit agrees with the speed check
  // above.
  for (auto* w : car.wheels()) EXPECT_LT(w->rpm(), -100);
}

TEST_F(Driving, AKinematicCarStandsStillWhateverItsWheelsAreTold) {
  TestCar car(e, {0, 0.3f, 0});
  simulate(2);
  Vec3 parked = car.position();
  car.body->setKinematic(true);
  car.drive(2000);
  simulate(1);
  // Exact equality is meant: a kinematic body is not moved by forces, so there is no drift to
  // tolerate.
  EXPECT_EQ(car.position(), parked);
  for (auto* w : car.wheels()) EXPECT_EQ(w->rpm(), 0);
  // The torque of 2000 is still set, so the car pulls away as soon as the body is dynamic again,
  // with no second call to drive.
  car.body->setKinematic(false);
  simulate(1);
  EXPECT_GT(car.position().z, parked.z + 0.5f);
}

TEST_F(Driving, AWheelInTheAirSpinsUpWithTheMotorAndTheBrakeStopsItWithoutReversing) {
  TestCar car(e, {0, 5, 0});
  car.body->setKinematic(true);  // held up on a lift
  car.drive(50);
  simulate(0.5f);
  float spinning = car.backLeft->rpm();
  EXPECT_GT(spinning, 100);
  car.drive(0);
  car.brake(20);
  float lowest = spinning;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    lowest = std::min(lowest, car.backLeft->rpm());
  }
  // The lowest reading over all steps must be exactly zero. A brake that took a fixed amount off
  // the spin each step, without stopping at zero, would overshoot into negative rpm.
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(car.backLeft->rpm(), 0);
}

TEST_F(Driving, AtTopSpeedTheCarDrivesUpOntoAKerbAndIsStoppedByAWall) {
  // A pavement 0.2 m high: the car rides up onto it.
  TestCar car(e, {0, 0.3f, -150});
  // The box is centred at y = 0.1 and 0.2 high, so its top is at 0.2. It starts at z = -115, 35 m
  // ahead of the car.
  makeWall("Pavement", {0, 0.1f, -100}, {20, 0.2f, 30});
  simulate(1);
  car.body->setVelocity(car.forward() * 30);
  car.drive(500);
  simulate(2);
  EXPECT_GT(car.position().z, -110) << "it is on the pavement";
  EXPECT_GT(car.position().y, 0.2f);
  EXPECT_GT(car.uprightness(), 0.9f);
  for (auto* w : car.wheels()) EXPECT_NEAR(w->state().contactPoint.y, 0.2f, 0.01f);

  // A thin wall: however fast, the car stops at it.
  for (float speed : {30.0f, 60.0f, 90.0f}) {
    // At x = 50 this lane is clear of the pavement, which ends at x = 10, and of the first car,
    // which still exists.
    TestCar fast(e, {50, 0.3f, -150});
    SceneObject& wall = makeWall("Wall", {50, 1, -100}, {10, 2, 0.1f});
    simulate(1);
    fast.body->setVelocity(fast.forward() * speed);
    fast.drive(500);
    float furthest = -1000;
    for (int i = 0; i < 150; ++i) {
      steps(1);
      // At 90 m/s the car moves 1.8 m per step, far more than the wall's 0.1 m. Keeping the
      // furthest point also exposes a car that went through and was pushed back.
      furthest = std::max(furthest, fast.position().z);
    }
    EXPECT_LT(furthest, -100 - 1.5f) << "its middle never reached the wall at " << speed;
    EXPECT_LT(fast.position().z, -100 - 2) << "it ends on the near side at " << speed;
    e.destroy(*fast.root);
    e.destroy(wall);
    steps(1);
  }
}

// The torque curve and the narrowing steering, as the wheel reads them.
TEST(WheelCurves, TorqueShareAndSteerAngleFollowTheirSpeeds) {
  engine::Engine e;
  auto& w = e.create("Wheel").add<engine::WheelCollider>();
  EXPECT_EQ(w.torqueShare(1000), 1) << "no curve: full torque at any speed";
  w.torqueFadeStart = 10;
  w.torqueFadeEnd = 20;
  struct Case {
    float speed, share;
  };
  // Between start and end the share falls linearly with the size of the speed: at 15 or -15 it is
  // (20 - 15) / (20 - 10) = 0.5.
  for (Case c : {Case{0, 1}, {10, 1}, {15, 0.5f}, {-15, 0.5f}, {19, 0.1f}, {20, 0}, {40, 0}})
    EXPECT_NEAR(w.torqueShare(c.speed), c.share, 1e-5f) << c.speed;
  w.torqueFadeStart = 30;  // a start past the end: full torque up to the end, none beyond
  EXPECT_EQ(w.torqueShare(19.9f), 1);
  EXPECT_EQ(w.torqueShare(20), 0);

  w.steerAngle = 20;
  EXPECT_EQ(w.steerAt(50), 20) << "no fade: the full angle";
  w.steerFadeSpeed = 10;
  // Here `share` holds an angle, 20 / (1 + (speed / 10)²): 10 at a speed of 10 and 20 / 5 = 4 at
  // 20.
  for (Case c : {Case{0, 20}, {10, 10}, {-10, 10}, {20, 4}}) EXPECT_NEAR(w.steerAt(c.speed), c.share, 1e-4f) << c.speed;
}

TEST_F(Driving, TheTorqueCurveGivesATopSpeedInBothDirectionsButNeverWeakensTheBrakingMotor) {
  struct Case {
    float torque, fadeEnd, startZ;  // starting at one end of the ground, driving to the other
  };
  for (Case c : {Case{2000, 20, -190}, {-2000, 12, 190}}) {
    TestCar car(e, {0, 0.3f, c.startZ});
    for (auto* w : car.wheels()) {
      w->torqueFadeStart = c.fadeEnd - 5;
      w->torqueFadeEnd = c.fadeEnd;
    }
    simulate(1);
    car.drive(c.torque);
    simulate(10);
    // The speed levels off just below the end of the fade, where the little torque left only
    // balances the rolling resistance.
    float settled = car.forwardSpeed();
    simulate(1);
    EXPECT_LT(std::fabs(car.forwardSpeed()), c.fadeEnd) << c.torque;
    EXPECT_GT(std::fabs(car.forwardSpeed()), c.fadeEnd - 2) << c.torque;
    EXPECT_NEAR(car.forwardSpeed(), settled, 0.05f) << "it has stopped gaining";
    // Torque against the rolling slows the car as hard as ever, however fast it goes.
    car.drive(-c.torque / 4);
    float before = car.forwardSpeed();
    simulate(0.5f);
    float lost = std::fabs(before - car.forwardSpeed());
    // 4 × 500 N·m at 0.35 m on 1200 kg for half a second takes off about 2.4 m/s. If the fade
    // applied here too, almost nothing would be lost near the top speed.
    EXPECT_NEAR(lost, 4 * 500 / 0.35f / TestCar::kMass * 0.5f, 0.6f) << c.torque;
    e.destroy(*car.root);
    steps(1);
  }
}

TEST_F(Driving, AirDragSlowsAFastCarMoreThanASlowOne) {
  // Two pairs coasting side by side, one of each pair with drag: the drag costs about
  // airDrag × speed² / mass per second, four times as much at twice the speed.
  float lost[2];
  for (int i = 0; i < 2; ++i) {
    float speed = 15.0f * static_cast<float>(i + 1);
    TestCar plain(e, {-5, 0.3f, -150}), dragged(e, {5, 0.3f, -150});
    dragged.body->setAirDrag(0.6f);
    simulate(1);
    for (TestCar* car : {&plain, &dragged}) car->body->setVelocity(car->forward() * speed);
    simulate(1);
    // Both cars lose the same to rolling resistance, so the difference leaves the drag alone:
    // about 0.11 m/s at 15 and 0.45 at 30.
    lost[i] = plain.forwardSpeed() - dragged.forwardSpeed();
    EXPECT_NEAR(lost[i], 0.6f * speed * speed / TestCar::kMass, 0.1f * lost[i] + 0.01f) << speed;
    e.destroy(*plain.root);
    e.destroy(*dragged.root);
    steps(1);
  }
  EXPECT_NEAR(lost[1] / lost[0], 4, 0.4f);
}

TEST_F(Driving, TheSteeringNarrowsWithSpeedAndTheDrawnWheelShowsIt) {
  struct Case {
    float speed;
  };
  for (Case c : {Case{4}, {24}}) {
    TestCar car(e, {0, 0.3f, -200});
    for (auto* w : car.wheels()) w->steerFadeSpeed = 12;
    simulate(1);
    car.body->setVelocity(car.forward() * c.speed);
    car.steer(20);
    steps(1);
    float expected = car.frontLeft->steerAt(car.frontLeft->state().forwardSpeed);
    // With a fade speed of 12, the angle is about 18 at 4 m/s and 20 / 5 = 4 at 24.
    EXPECT_NEAR(expected, 20 / (1 + (c.speed / 12) * (c.speed / 12)), 1.0f) << c.speed;
    Vec3 p;
    Quat q;
    car.frontLeft->worldPose(p, q);
    Vec3 axle = q * Vec3::right();  // the spin leaves the axle where the steering put it
    // Steering right by an angle a turns the axle to right × cos a - forward × sin a, so negating
    // the forward part makes atan2 return a with the sign of the steering.
    float drawn = std::atan2(-dot(axle, car.forward()), dot(axle, car.root->right())) * engine::kRadToDeg;
    EXPECT_NEAR(drawn, expected, 0.01f) << c.speed;
    e.destroy(*car.root);
    steps(1);
  }
}
