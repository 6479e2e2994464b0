// The taxi's engine and tyres as the player hears them on the "DriveTest" ground: the
// engine idles from the start, climbs in pitch through the gears and grows louder on
// the throttle; the tyres stay quiet in a straight line and squeal when the taxi slides
// round a tight turn or brakes hard at speed.
#include <algorithm>
#include <string>

#include "tests/vehicle/DrivingSession.h"
#include "vehicle/CarSounds.h"

namespace {

using vehicle_testing::DrivingSession;
using vehicle_testing::Json;

struct Sounds : DrivingSession {
  void SetUp() override {
    run("load DriveTest");
    run("seconds 1");
  }
  Json source(const char* name) { return run("get " + std::string(name)); }
  // The loudest the squeal gets over `samples` looks, `frames` apart.
  float loudestSqueal(int samples, int frames) {
    float loudest = 0;
    for (int i = 0; i < samples; ++i) {
      run("frames " + std::to_string(frames));
      loudest = std::max(loudest, source("TyreSound")["volume"].get<float>());
    }
    return loudest;
  }
};

TEST(EngineRevs, ClimbThroughEachGearAndDropAtTheChangeUp) {
  EXPECT_FLOAT_EQ(CarSounds::RevsAt(0), 1);
  EXPECT_FLOAT_EQ(CarSounds::RevsAt(-3), CarSounds::RevsAt(3)) << "reversing sounds the same";
  float last = 0;
  int changes = 0;
  for (float v = 0; v <= 45; v += 0.25f) {
    float revs = CarSounds::RevsAt(v);
    EXPECT_GE(revs, 1);
    EXPECT_LE(revs, 3.2f);
    if (revs < last - 0.5f) ++changes;
    last = revs;
  }
  EXPECT_EQ(changes, 3) << "four gears";
}

TEST_F(Sounds, TheEngineIdlesThenRevsAndGrowsLouderOnTheThrottle) {
  Json idle = source("EngineSound");
  EXPECT_EQ(idle["clip"], "Engine Note");
  EXPECT_TRUE(idle["playing"].get<bool>());
  EXPECT_NEAR(idle["pitch"].get<float>(), 1, 0.05f);
  run("down RacePedal");
  run("seconds 6");
  Json driving = source("EngineSound");
  EXPECT_GT(driving["pitch"].get<float>(), 1.5f);
  EXPECT_GT(driving["volume"].get<float>(), idle["volume"].get<float>() + 0.2f);
  run("up RacePedal");
  run("seconds 1");
  EXPECT_NEAR(source("EngineSound")["volume"].get<float>(), idle["volume"].get<float>(), 0.02f)
      << "off the throttle it drops back to the idle's loudness";
  Json tyres = source("TyreSound");
  EXPECT_EQ(tyres["clip"], "Tyre Squeal");
  EXPECT_FALSE(tyres["playing"].get<bool>()) << "no squeal in a straight line";
}

TEST_F(Sounds, TheTyresSquealWhenTheTaxiSlidesRoundATightTurn) {
  run("place TaxiClassic 0 0.05 0 0");  // the open infield
  run("seconds 1");
  run("down RacePedal");
  run("seconds 5");
  run("down LeftBtn");
  EXPECT_GT(loudestSqueal(20, 6), 0.1f);
  run("up LeftBtn");
  run("up RacePedal");
  run("down BrakePedal");
  run("seconds 4");
  EXPECT_LT(source("TyreSound")["volume"].get<float>(), 0.02f) << "and fall quiet when it stops";
}

TEST_F(Sounds, TheTyresSquealUnderAHardBrakeAtSpeedAndNotWhileRolling) {
  run("place TaxiClassic 0 0.05 0 0");
  run("seconds 1");
  run("down RacePedal");
  EXPECT_LT(loudestSqueal(30, 10), 0.02f) << "a straight run on the gas is quiet";
  run("up RacePedal");
  run("down BrakePedal");
  EXPECT_GT(loudestSqueal(10, 6), 0.1f) << "the tyres squeal at the edge of their grip";
  run("seconds 4");
  EXPECT_LT(source("TyreSound")["volume"].get<float>(), 0.02f) << "and fall quiet once stopped";
}

}  // namespace
