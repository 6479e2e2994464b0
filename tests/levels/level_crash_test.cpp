// The levels' solid things throw a car back as the town's walls do: driven head-on into
// a slalom container or a parked car, the vehicle rebounds with about a quarter of the
// speed it hit at instead of stopping dead against it.
#include <algorithm>
#include <string>

#include "tests/levels/LevelSession.h"

namespace {

using level_testing::LevelSession;

struct LevelCrash : LevelSession {
  float northSpeed() { return run("get CityHatch")["velocity"][2].get<float>(); }
};

TEST_F(LevelCrash, HeadOnTheVehicleIsThrownBack) {
  struct Case {
    const char* scene;
    const char* place;  // heading north, some 20 m short of it
    const char* what;
  };
  const Case cases[] = {
      {"Level5", "103.25 0.05 24 0", "the first slalom container"},
      {"Level3", "-24 0.05 96 0", "the parked car at the west end of the north row"},
  };
  for (const Case& c : cases) {
    play({"load " + std::string(c.scene), "seconds 1", "place CityHatch " + std::string(c.place), "seconds 0.5",
          "down RacePedal"});
    float hit = 0;  // the fastest it went, up to the step the hit halved its speed
    for (int frame = 0; frame < 60 * 10; ++frame) {
      float v = northSpeed();
      if (hit > 1 && v < hit * 0.5f) break;
      hit = std::max(hit, v);
      run("frames 1");
    }
    float back = 0;
    for (int frame = 0; frame < 12; ++frame) {  // the gas, still held, soon wins again
      back = std::max(back, -northSpeed());
      run("frames 1");
    }
    EXPECT_GT(hit * 3.6f, 25) << c.what;
    EXPECT_GT(back, 0.15f * hit) << "stopped dead against " << c.what;
    EXPECT_LT(back, 0.35f * hit) << c.what;
  }
}

}  // namespace
