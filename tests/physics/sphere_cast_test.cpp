// A ball swept through the world meets the first solid thing on its way, at the distance
// where the ball's centre stops; triggers and the body it is told to leave out are seen
// through, and without a physics world nothing is met. A camera-only collider (a tree's
// crown) is met by the cast and by nothing else.
#include "tests/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

struct SphereCast : PhysicsFixture {
  SphereCast() {
    SceneObject& wall = e.create("Wall");  // its near face at z = 10
    wall.setPosition({0, 1, 10.5f});
    wall.add<engine::BoxCollider>().size = {20, 2, 1};
    makeTrigger("Volume", {0, 1, 5}, {4, 4, 1});
    car = &makeBox("Car", {0, 1, 0}, {2, 1, 4}, 1000);  // the ball starts inside it
    steps(1);
  }
  engine::CastHit cast(Vec3 to, const engine::RigidBody* ignore) {
    return engine::sphereCast(e, {0, 1, 0}, to, 0.5f, ignore);
  }
  SceneObject* car = nullptr;
};

TEST_F(SphereCast, MeetsTheWallThroughTheTriggerAndPastItsOwnBody) {
  engine::CastHit hit = cast({0, 1, 20}, car->get<engine::RigidBody>());
  ASSERT_TRUE(hit.hit);
  EXPECT_NEAR(hit.distance, 9.5f, 0.05f);  // the centre half a metre short of the face
  EXPECT_NEAR(hit.point.z, 10, 0.05f);
  EXPECT_NEAR(hit.normal.z, -1, 0.01f);
}

TEST_F(SphereCast, WhatItMeetsFirst) {
  struct Case {
    const char* what;
    Vec3 to;
    bool leaveOutTheCar, hit;
  };
  const Case cases[] = {
      {"short of the wall", {0, 1, 9}, true, false},
      {"past the end of the wall", {30, 1, 20}, true, false},
      {"its own body, not left out", {0, 1, 20}, false, true},
      {"nowhere: from and to the same", {0, 1, 0}, true, false},
  };
  for (const Case& c : cases) {
    engine::CastHit hit = cast(c.to, c.leaveOutTheCar ? car->get<engine::RigidBody>() : nullptr);
    EXPECT_EQ(hit.hit, c.hit) << c.what;
  }
}

TEST_F(PhysicsFixture, ACameraOnlyBallStopsTheCastButNoBody) {
  makeGround();
  SceneObject& crown = e.create("Crown");
  crown.setPosition({0, 3, 0});
  auto& ball = crown.add<engine::SphereCollider>();
  ball.radius = 1.5f;
  ball.cameraOnly = true;
  SceneObject& box = makeBox("Falling", {0, 6, 0}, {1, 1, 1}, 100);
  simulate(2);
  EXPECT_NEAR(box.position().y, 0.5f, 0.05f) << "the crown held the box up";

  engine::CastHit hit = engine::sphereCast(e, {5, 3, 0}, {-5, 3, 0}, 0.35f, box.get<engine::RigidBody>());
  ASSERT_TRUE(hit.hit);
  EXPECT_NEAR(hit.distance, 5 - 1.5f - 0.35f, 0.05f);
}

TEST(SphereCastWithoutPhysics, MeetsNothing) {
  engine::Engine e;
  EXPECT_FALSE(engine::sphereCast(e, {0, 0, 0}, {0, 0, 10}, 0.5f).hit);
}

}  // namespace
}  // namespace physics_test
