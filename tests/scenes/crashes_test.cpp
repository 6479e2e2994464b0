// Driving into the town's barrier flat out, as a player who misses the ring road's bend:
// the taxi is thrown back off it, the crash sounds, the view shakes and sparks fly from
// where it struck, and the phone gives a short pulse.
#include <cmath>
#include <string>

#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

struct Crash : GamePlaySession {
  void SetUp() override {
    run("pref set LevelMode int 1");       // free driving: nothing else goes on
    run("pref set MySoundValue float 1");  // the sound on, and with it the vibration
    run("load GamePlay");
    taxi = taxiName(0);
  }
  std::string taxi;
  float forwardSpeed() { return run("get " + taxi)["velocity"][2].get<float>(); }  // heading north

  // Holds the gas from the road at x = 32 towards the north barrier; the speed (m/s) it
  // hit at, with the frames run up to the step that stopped it.
  float driveAtTheBarrier() {
    run("place " + taxi + " 32 0.6 20 0");
    run("down CanavasMannager.RaceBtn");
    float fastest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      run("frames 1");
      float v = forwardSpeed();
      if (v < fastest * 0.5f) return fastest;
      fastest = std::max(fastest, v);
    }
    ADD_FAILURE() << "never reached the barrier";
    return fastest;
  }
};

TEST_F(Crash, HeadOnIntoTheBarrierTheTaxiIsThrownBack) {
  run("sounds");
  run("pulses");
  float hit = driveAtTheBarrier();
  EXPECT_GT(hit * 3.6f, 85);
  run("seconds 0.1");
  Json shake = run("get RCCCamera")["cameraShake"];
  EXPECT_GT(std::hypot(shake[0].get<float>(), shake[1].get<float>()), 0.01f);
  Json spark = run("get ImpactSparks.Sparks[0]");  // thrown off the front, at the barrier
  EXPECT_TRUE(spark["activeInHierarchy"].get<bool>());
  EXPECT_NEAR(spark["position"][2].get<float>(), 187.5f, 2.0f);
  run("seconds 0.15");  // a quarter of a second after the hit
  float back = -forwardSpeed();
  EXPECT_GT(back, 0.15f * hit) << "stopped dead against the barrier";
  EXPECT_LT(back, 0.35f * hit);
  Json started = run("sounds")["sounds"];
  bool crashed = false;
  for (auto& s : started) crashed = crashed || s["clip"] == "Crash";
  EXPECT_TRUE(crashed) << started.dump();
  EXPECT_EQ(run("pulses")["pulses"], Json::array({40})) << "one short pulse for the hit";
}

}  // namespace
