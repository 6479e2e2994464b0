// The chase camera never goes through what stands behind the taxi: backed up to a
// building, the camera stays on the street, drawn in along its line to the car, and
// eases back out to its place once the way is clear; in reverse (the camera in front)
// the same holds at the building ahead; backed under a tree, it stays out of the leaves.
// The view also widens with speed and shakes over a kerb.
#include <algorithm>
#include <string>

#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

struct ChaseCamera : GamePlaySession {
  void SetUp() override {
    run("pref set LevelMode int 1");
    run("load GamePlay");
    run("seconds 6");  // the camera has tightened to its place
    taxi = taxiName(0);
  }
  std::string taxi;
  Json camera() { return run("get RCCCamera")["position"]; }
  float pulledIn() { return fields("FollowCam")["PulledIn"].get<float>(); }
};

// The block east of the road at x = 32: its first building's face is at x = 45.7.
constexpr float kWall = 45.7f;

TEST_F(ChaseCamera, AWallBehindTheTaxiDrawsTheCameraIn) {
  run("place " + taxi + " 42 0.6 5 270");  // on the pavement, heading west, its back 1.3 m from the wall
  run("seconds 1");
  Json at = camera();
  EXPECT_LT(at[0].get<float>(), kWall - 0.25f) << "inside the building";
  EXPECT_GT(at[0].get<float>(), 42 + 2.2f) << "still behind the car";
  EXPECT_NEAR(at[2].get<float>(), 5, 0.1f);  // on its line to the car
  float in = pulledIn();
  EXPECT_GT(in, 4);

  run("place " + taxi + " 12 0.6 -32 270");  // the open road, heading west
  run("seconds 0.2");
  float easing = pulledIn();
  EXPECT_GT(easing, in - 1.5f) << "jumped back out";
  EXPECT_LT(easing, in);
  run("seconds 2");
  EXPECT_EQ(pulledIn(), 0);
  EXPECT_NEAR(camera()[0].get<float>(), 12 + 8.5f, 0.3f);  // its own place, behind
}

TEST_F(ChaseCamera, InReverseTheWallAheadDrawsItIn) {
  run("place " + taxi + " 42 0.6 5 90");  // nose 1.3 m from the wall
  run("click Rev");                       // the camera swings round to the front
  run("seconds 1");
  Json at = camera();
  EXPECT_LT(at[0].get<float>(), kWall - 0.25f) << "inside the building";
  EXPECT_GT(at[0].get<float>(), 42 + 2.2f) << "still in front of the car";
}

// For a sense of speed: the view widens a few degrees towards the top speed, and shakes a
// little over a kerb, never on the smooth road.
TEST_F(ChaseCamera, TheViewWidensWithSpeedAndShakesOverAKerb) {
  auto view = [&] { return run("get RCCCamera")["cameraFieldOfView"].get<float>(); };
  auto shake = [&] { return fields("FollowCam")["RoughShake"].get<float>(); };
  float atRest = view();
  EXPECT_NEAR(atRest, 60, 0.3f);            // the scene's view, standing at the start
  run("place " + taxi + " 32 0.6 -100 0");  // a long straight road north
  run("down CanavasMannager.RaceBtn");
  run("seconds 10.5");
  EXPECT_GT(run("get " + taxi)["velocity"][2].get<float>() * 3.6f, 80);
  EXPECT_GT(view(), atRest + 3);
  EXPECT_LT(view(), atRest + 6);
  EXPECT_LT(shake(), 0.002f) << "shakes on a smooth road";

  run("place " + taxi + " 0 0.6 150 0");  // up the ring road's outer kerb (z = 167) at about 30 km/h
  run("seconds 1");                       // settled on its wheels
  EXPECT_LT(shake(), 0.002f);
  float most = 0, z = 0;
  for (int frame = 0; frame < 60 * 6 && z < 172; ++frame) {
    run("frames 1");
    z = run("get " + taxi)["position"][2].get<float>();
    if (z > 164) most = std::max(most, shake());
  }
  EXPECT_GT(most, 0.01f) << "no jolt over the kerb";
  EXPECT_LE(most, 0.06f);
}

// A pavement tree just past the kerb of the road at z = -160; the lower clump of its
// crown (the larger one) is a ball about this big round this point.
const engine::Vec3 kCrown{-113, 4.22f, -152};
constexpr float kCrownRadius = 2.19f;

TEST_F(ChaseCamera, BackedUnderATreeItStaysOutOfTheLeaves) {
  run("place " + taxi + " -113 0.6 -160.5 180");  // on the road, heading away, its place in the crown
  run("seconds 1");
  Json at = camera();
  engine::Vec3 c{at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
  EXPECT_GT(engine::distance(c, kCrown), kCrownRadius) << "inside the crown";
  EXPECT_GT(c.z, -160.5f + 2.2f) << "still behind the car";
  EXPECT_NEAR(c.x, -113, 0.1f);  // on its line to the car
}

}  // namespace
