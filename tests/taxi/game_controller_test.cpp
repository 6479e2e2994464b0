// A player with a game controller on the game-play screen: the trigger (or A) holds the
// on-screen pedal, so the taxi drives and the tank drains exactly as under a thumb, and
// Start pauses the run and, paused, resumes it.
#include <string>

#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;

struct Controller : GamePlaySession {
  float fuel() { return field("FuelValues").get<float>(); }
  float z() { return get("TaxiClassic")["position"][2].get<float>(); }
};

TEST_F(Controller, TheTriggerOrAHoldsThePedalAndBurnsFuel) {
  struct Way {
    const char *press, *release;
  };
  for (const Way& way :
       {Way{"pad axis righttrigger 1", "pad axis righttrigger 0"}, Way{"pad button a press", "pad button a release"}}) {
    SCOPED_TRACE(way.press);
    startTheRun();
    float z0 = z();
    play({way.press, "frames 1"});  // the pedal goes down in this frame
    EXPECT_EQ(run("inspect RacePedal ButtonInput")["fields"]["pressing"], true);
    run("frames 100");
    EXPECT_NEAR(fuel(), 1 - 100 * 0.00005f, 2e-5f);  // per frame, as the pedal
    EXPECT_GT(std::abs(z() - z0), 1.0f) << "the taxi drove off";
    play({way.release, "frames 1"});
    float released = fuel();
    run("frames 60");
    EXPECT_FLOAT_EQ(fuel(), released);
    EXPECT_EQ(run("inspect parado_manger")["fields"]["Accelerate"], false);
  }
}

TEST_F(Controller, ATriggerPressedLightlyDoesNotHoldThePedal) {
  startTheRun();
  play({"pad axis righttrigger 0.25", "frames 60"});
  EXPECT_FLOAT_EQ(fuel(), 1);
  play({"pad axis righttrigger 0.35", "frames 1"});
  EXPECT_EQ(run("inspect parado_manger")["fields"]["Accelerate"], true);
}

TEST_F(Controller, StartPausesAndResumes) {
  startTheRun();
  play({"pad button start press", "frames 1"});
  EXPECT_FALSE(flag("GameStart").get<bool>());
  EXPECT_TRUE(shown("PausePannel"));
  run("frames 30");  // held: it taps once
  EXPECT_TRUE(shown("PausePannel"));
  play({"pad button start release", "frames 1", "pad button start press", "frames 1"});
  EXPECT_TRUE(flag("GameStart").get<bool>());
  EXPECT_FALSE(shown("PausePannel"));
  EXPECT_TRUE(shown("GamePlayPannel"));
}

TEST_F(Controller, APedalHeldWhenThePauseCoversItIsLetGo) {
  startTheRun();
  play({"pad axis righttrigger 1", "frames 1", "click PauseBtn", "frames 1"});
  EXPECT_EQ(run("inspect parado_manger")["fields"]["Accelerate"], false);
  float paused = fuel();
  play({"click ResumeBtn", "frames 2"});
  EXPECT_EQ(run("inspect parado_manger")["fields"]["Accelerate"], true) << "still held: pressed again";
  EXPECT_LT(fuel(), paused);
}

}  // namespace
