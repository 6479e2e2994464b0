// A taxi that will not go on: wedged nose-first against the town's barrier with the gas
// held, or lying on its roof. The recover button comes up and puts it back on the road;
// on its roof it rights itself. The trip's countdown runs on throughout.
#include <cmath>
#include <string>

#include "platform/physics.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

struct Recovery : GamePlaySession {
  void SetUp() override {
    run("pref set LevelMode int 0");
    run("load GamePlay");
    run("seconds 15.2");
    run("click AcceptCallBtn");  // the countdown runs from here
    taxi = taxiName(0);
  }
  std::string taxi;
  bool buttonShown() { return run("get RecoverBtn")["activeInHierarchy"].get<bool>(); }
  float countdown() {
    Json f = run("flags");
    return f["minutes"].get<float>() * 60 + f["seconds"].get<float>();
  }
  // On the ring road's lane heading west (the nearest to the north barrier), standing.
  void expectOnTheRingRoad() {
    run("frames 30");  // settled on its wheels
    Json g = run("get " + taxi);
    EXPECT_NEAR(g["position"][2].get<float>(), 161.9f, 0.1f);
    EXPECT_NEAR(g["position"][0].get<float>(), 3, 0.5f);
    EXPECT_NEAR(g["yaw"].get<float>(), 270, 0.5f);
    EXPECT_LT(std::hypot(g["velocity"][0].get<float>(), g["velocity"][2].get<float>()), 0.2f);
    EXPECT_GT(object(taxi).up().y, 0.99f) << "upright";
    EXPECT_FALSE(buttonShown());
  }
};

TEST_F(Recovery, AWedgedTaxiIsPutBackOnTheNearestLane) {
  run("place " + taxi + " 3 0.6 185.2 0");  // its nose on the barrier
  run("down CanavasMannager.RaceBtn");
  run("seconds 1");  // pressed against it, standing
  run("seconds 1.8");
  EXPECT_FALSE(buttonShown()) << "not stuck for 3 s yet";
  run("seconds 1");
  ASSERT_TRUE(buttonShown());
  EXPECT_TRUE(run("flags")["Timmer"].get<bool>());
  float before = countdown();
  run("click RecoverBtn");
  run("up CanavasMannager.RaceBtn");
  expectOnTheRingRoad();
  EXPECT_TRUE(run("flags")["Timmer"].get<bool>());
  EXPECT_LT(countdown(), before) << "the countdown went on";
}

TEST_F(Recovery, ATaxiOnItsRoofRightsItselfAfterThreeSeconds) {
  run("place " + taxi + " 3 1.5 185 0");
  engine::SceneObject& car = object(taxi);  // as a roll would leave it
  car.setRotation(engine::Quat::euler(0, 0, 180) * car.rotation());
  for (auto& c : car.components()) c->onPlaced();
  run("seconds 1");
  EXPECT_LT(car.up().y, 0);
  EXPECT_TRUE(buttonShown()) << "overturned";
  run("seconds 2.2");
  expectOnTheRingRoad();
}

// Standing still without the gas, or at a stop with the doors open, is not being stuck.
TEST_F(Recovery, StandingStillWithoutTheGasIsNotStuck) {
  run("place " + taxi + " 32 0.6 120 0");
  run("seconds 5");
  EXPECT_FALSE(buttonShown());
  run("place " + taxi + " at MyArrow.target");
  run("seconds 8");
  ASSERT_TRUE(run("get " + taxi)["kinematic"].get<bool>()) << "parked, the doors to open";
  run("key up press");  // held on a frozen taxi at the stop (the pedals are away with the HUD)
  run("seconds 5");
  EXPECT_FALSE(buttonShown());
}

}  // namespace
