// The cameras and the arrow, on small hand-made scenes: the chase camera's loose and
// tight phases, the trailing camera's heading and distance smoothing, the arrow aiming
// at its stop, the turntable's rate and the orbit camera's self-turning and drags.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/BusRotation.h"
#include "vehicle/FollowCam.h"
#include "vehicle/MyArrow.h"
#include "vehicle/MyCameraScript.h"
#include "vehicle/RG_RotateAround.h"

using engine::Vec3;

namespace {

constexpr float kStep = 0.02f;  // one frame, one physics step

// A taxi listed by the game-play controller and a chase camera 20 m off its goal.
struct Chase : ::testing::Test {
  engine::Engine e;
  engine::SceneObject* taxi = nullptr;
  engine::SceneObject* cam = nullptr;
  FollowCam* follow = nullptr;

  void build(int taxiNumber) {
    e.prefs().setInt("TaxiNumber", taxiNumber);
    auto& other = e.create("OtherTaxi");
    taxi = &e.create("Taxi");
    taxi->setPosition({5, 0, 5});
    taxi->setEuler({0, 90, 0});  // facing +X: "behind" is -X
    auto& screen = e.create("Screen").add<CanavasMannager>();
    screen.MyPlayer = {other, *taxi};
    cam = &e.create("Camera");
    cam->setPosition({5, 3, 25});
    follow = &cam->add<FollowCam>();
    follow->offset = {0, 3, -8};
  }
  Vec3 goal() const { return taxi->position() + Vec3{-8, 3, 0}; }
  void runUntil(double seconds) {
    while (e.clock().time + 1e-9 < seconds) e.frame(kStep);
  }
  // The share of the way to the goal the next step covers.
  float nextStepShare() {
    Vec3 before = cam->position();
    e.frame(kStep);
    return engine::distance(before, cam->position()) / engine::distance(before, goal());
  }
};

TEST_F(Chase, FollowsTheStoredTaxiLooseThenTight) {
  build(1);
  e.frame(0);
  EXPECT_EQ(FollowCam::Instance.get(), follow);
  EXPECT_EQ(follow->objectToFollow.get(), taxi);
  runUntil(1);
  EXPECT_NEAR(nextStepShare(), 4 * kStep, 1e-3f);
  EXPECT_FLOAT_EQ(follow->lookSpeed, 4);
  runUntil(6);
  EXPECT_FLOAT_EQ(follow->followSpeed, 50);
  EXPECT_FLOAT_EQ(follow->lookSpeed, 10);
  e.frame(kStep);  // 50 x 0.02 = 1: it sits on its goal
  EXPECT_LT(engine::distance(cam->position(), goal()), 1e-4f);
  runUntil(8);
  Vec3 toTaxi = engine::normalized(taxi->position() - cam->position());
  EXPECT_GT(engine::dot(cam->forward(), toTaxi), 0.9999f);
}

TEST_F(Chase, TightensFiveSecondsAfterTheStart) {
  build(1);
  runUntil(4.9);
  EXPECT_FLOAT_EQ(follow->followSpeed, 4);
  runUntil(5.1);
  EXPECT_FLOAT_EQ(follow->followSpeed, 50);
}

TEST_F(Chase, ATaxiNumberOutOfRangeLeavesTheCameraStill) {
  for (int number : {2, -1}) {
    build(number);
    Vec3 start = cam->position();
    runUntil(e.clock().time + 1);
    EXPECT_EQ(follow->objectToFollow.get(), nullptr);
    EXPECT_EQ(cam->position(), start);
  }
}

// ---- Trailing camera ----

struct Trailing : ::testing::Test {
  engine::Engine e;
  engine::SceneObject* target = nullptr;
  engine::SceneObject* cam = nullptr;
  MyCameraScript* trail = nullptr;

  void SetUp() override {
    target = &e.create("Target");
    cam = &e.create("Camera");
    trail = &cam->add<MyCameraScript>();
    trail->target = *target;
    trail->distance = 10;
    trail->lookAtHeight = 1;
  }
};

TEST_F(Trailing, DefaultsAsCreated) {
  MyCameraScript fresh;
  EXPECT_EQ(fresh.distance, 20);
  EXPECT_EQ(fresh.height, 5);
  EXPECT_EQ(fresh.heightDamping, 2);
  EXPECT_FLOAT_EQ(fresh.rotationSnapTime, 0.3f);
  EXPECT_EQ(fresh.distanceSnapTime, 0);
  EXPECT_EQ(fresh.distanceMultiplier, 0);
}

TEST_F(Trailing, AZeroDistanceSnapTimeTakesTheDistanceInOneFrame) {
  target->setEuler({0, 0, 0});
  e.frame(1 / 60.0f);
  EXPECT_EQ(trail->lookAtVector, (Vec3{0, 1, 0}));
  EXPECT_NEAR(trail->usedDistance, 10, 1e-2f);
  EXPECT_NEAR(cam->position().z, -10, 1e-2f);  // behind the target along its heading
  Vec3 toLook = engine::normalized(Vec3{0, 1, 0} - cam->position());
  EXPECT_GT(engine::dot(cam->forward(), toLook), 0.9999f);
}

TEST_F(Trailing, HeadingFromThreeFiftyToTenGoesThroughZero) {
  cam->setPosition(engine::Quat::euler(0, 350, 0) * Vec3{0, 0, -10});
  cam->setEuler({0, 350, 0});
  target->setEuler({0, 10, 0});
  bool crossedZero = false;
  float previous = 350;
  for (int i = 0; i < 120; ++i) {
    e.frame(1 / 60.0f);
    float yaw = trail->currentRotationAngle;
    float heading = std::fmod(yaw + 360.0f, 360.0f);
    // Never back through 180: every heading is within 20 degrees of the way from 350 to 10.
    EXPECT_TRUE(heading >= 345 || heading <= 15) << heading;
    if (previous > 300 && heading < 60) crossedZero = true;
    previous = heading;
  }
  EXPECT_TRUE(crossedZero);
  EXPECT_NEAR(cam->yaw(), 10, 0.5f);
}

TEST_F(Trailing, HeightIsDampedAndTheCameraPullsBackWithSpeed) {
  trail->height = 4;
  trail->distanceSnapTime = 0;
  trail->distanceMultiplier = 2;
  auto& body = target->add<engine::RigidBody>();
  body.setVelocity({0, 0, 3});  // no world: the body keeps the velocity it is given
  trail->parentRigidbody = body;
  e.frame(0.1f);
  // One tenth of a second at damping 2: a fifth of the way up to 4.
  EXPECT_NEAR(cam->position().y, 0.8f, 1e-3f);
  EXPECT_NEAR(trail->usedDistance, 10 + 3 * 2, 1e-2f);
}

// ---- Arrow, turntable, orbit ----

TEST(Arrow, PointsAtItsTargetEveryStep) {
  engine::Engine e;
  auto& stop = e.create("Stop");
  stop.setPosition({10, 0, 0});
  auto& arrowObject = e.create("Arrow");
  auto& arrow = arrowObject.add<MyArrow>();
  e.frame(kStep);
  EXPECT_EQ(arrowObject.rotation(), engine::Quat{});  // no target: stays as it was
  arrow.target = stop;
  e.frame(kStep);
  EXPECT_NEAR(arrowObject.yaw(), 90, 1e-3f);
  stop.setPosition({0, 0, -10});
  e.frame(kStep);
  EXPECT_NEAR(arrowObject.yaw(), 180, 1e-3f);
}

TEST(Turntable, TurnsAlmostAFifthOfADegreeEveryStep) {
  engine::Engine e;
  auto& o = e.create("Taxi");
  auto& spin = o.add<BusRotation>();
  EXPECT_EQ(spin.rotSpeed, 10);
  for (int i = 0; i < 100; ++i) e.frame(kStep);
  EXPECT_NEAR(o.yaw(), 17.453292f, 1e-3f);
}

struct Orbit : ::testing::Test {
  engine::Engine e;
  engine::SceneObject* cam = nullptr;
  RG_RotateAround* orbit = nullptr;
  engine::SceneObject* target = nullptr;

  void SetUp() override {
    target = &e.create("Car");
    target->setPosition({1, 0, 2});
    cam = &e.create("Camera");
    cam->setEuler({10, 30, 0});
    orbit = &cam->add<RG_RotateAround>();
    orbit->target = *target;
  }
  // Where the mouse is and how far it moved this frame, as the window reports it.
  void mouse(engine::Vec2 at, engine::Vec2 moved = {}) { e.input().setMouse(at, moved); }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) e.frame(1 / 60.0f);
  }
};

TEST_F(Orbit, CirclesByItselfAtTwoAndAHalfDegreesASecond) {
  e.frame(0);
  EXPECT_FLOAT_EQ(orbit->x, 30);
  EXPECT_NEAR(orbit->y, 10, 1e-4f);
  seconds(4);
  EXPECT_NEAR(orbit->x, 30 + 4 * 2.5f, 1e-3f);
  EXPECT_NEAR(engine::distance(cam->position(), target->position()), 10, 1e-4f);
  EXPECT_NEAR(cam->yaw(), 40, 1e-2f);
}

TEST_F(Orbit, ADragTurnsTheCameraAndHoldsTheSelfTurning) {
  e.frame(0);
  mouse({100, 100});
  orbit->OnPointerDown();
  orbit->OnDrag();
  mouse({102, 101}, {2, 1});
  e.frame(1 / 60.0f);
  EXPECT_NEAR(orbit->x, 30 + 2 * 250 * 0.02f, 1e-3f);
  EXPECT_NEAR(orbit->y, 10 - 1 * 120 * 0.02f, 1e-3f);
  // A long drag: the pointer lets go 40 pixels away; the drag lasts a moment longer.
  mouse({140, 140});
  orbit->OnPointerUp();
  EXPECT_TRUE(RG_RotateAround::isDrag);
  EXPECT_FLOAT_EQ(orbit->xMouseMoved, 40);
  seconds(0.1f);
  EXPECT_FALSE(RG_RotateAround::isDrag);
  float x = orbit->x;
  seconds(1);
  EXPECT_NEAR(orbit->x, x + 2.5f, 1e-2f);  // turning by itself again
}

TEST_F(Orbit, ATapEndsTheDragAtOnceAndThePitchStaysInItsLimits) {
  e.frame(0);
  mouse({100, 100});
  orbit->OnPointerDown();
  orbit->OnDrag();
  mouse({100, 0}, {0, -100});  // far down: the camera climbs, and its pitch stops at 80
  e.frame(1 / 60.0f);
  EXPECT_FLOAT_EQ(orbit->y, 80);
  mouse({130, 102});  // 2 pixels up: counts as a tap
  orbit->OnPointerUp();
  EXPECT_FALSE(RG_RotateAround::isDrag);
}

// On a phone the first finger drives the orbit (at 0.008 per pixel); a second finger
// ends the drag.
TEST_F(Orbit, OnAPhoneTheFirstTouchDragsAndASecondFingerStopsIt) {
  e.system().mobilePlatform = true;
  e.frame(0);
  e.input().setTouches(1, {300, 200}, {});
  orbit->OnPointerDown();
  EXPECT_FLOAT_EQ(orbit->mouseDownPosition.x, 300);
  orbit->OnDrag();
  e.input().setTouches(1, {310, 200}, {10, 0});
  e.frame(1 / 60.0f);
  EXPECT_NEAR(orbit->x, 30 + 10 * 250 * 0.008f, 1e-3f);
  e.input().setTouches(2, {310, 200}, {10, 0});
  e.frame(1 / 60.0f);
  EXPECT_FALSE(RG_RotateAround::isDrag);
}

}  // namespace
