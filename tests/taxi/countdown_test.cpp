// The trip countdown: 2 minutes 60 seconds for a run's first trip, shown as
// "minutes:seconds" without leading zeros, counted only while a trip runs; at zero the
// run ends with the time-over message and continue button, and a watched advertisement
// gives 1 minute 30 seconds more. A restart starts again at 2:60 but keeps the hundredths.
#include <string>

#include "state/MyStaticMannager.h"
#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;
using taxi_testing::Json;
using F = MyStaticMannager;

const char* const kTimeOver = "Time Over Play Again Or  Watch Video Ads To Get Extera Time.";

struct Countdown : GamePlaySession {
  double now() { return run("engine")["time"].get<double>(); }
};

TEST_F(Countdown, ShowsMinutesAndSecondsWithoutLeadingZeros) {
  startTheRun();
  acceptTheFirstCall();
  run("frames 1");
  struct Case {
    float minutes, seconds, miliSec;
    const char* shown;  // after one more frame
  };
  const Case cases[] = {
      {2, 5, 50, "2:5"},   // within a second
      {1, 30, 0, "1:29"},  // a second runs out
      {1, 0, 0, "0:59"},   // a minute runs out
      {0, 0, 50, "0:0"},   // the last second
      {0, 12, 0.5f, "0:12"},
  };
  for (const Case& c : cases) {
    F::minutes = c.minutes;
    F::seconds = c.seconds;
    F::miliSec = c.miliSec;
    run("frames 1");
    EXPECT_EQ(textOf("TimerText"), c.shown) << c.minutes << " " << c.seconds << " " << c.miliSec;
  }
}

TEST_F(Countdown, RunsOutAbout180SecondsAfterTheFirstCallAndExtraTimeGivesOneThirty) {
  run("pref set MyMusicValue float 0.8");
  startTheRun();
  EXPECT_FALSE(shown("Timmer"));
  acceptTheFirstCall();
  double accepted = now();
  run("frames 1");
  EXPECT_EQ(textOf("TimerText"), "2:59");
  EXPECT_EQ(flag("minutes"), 2);
  double lastSecondShown = -1;
  while (flag("GameStart").get<bool>() && now() - accepted < 200) {
    run("frames 6");
    if (lastSecondShown < 0 && textOf("TimerText") == "0:0") lastSecondShown = now();
  }
  double over = now() - accepted;
  EXPECT_GT(over, 180);
  EXPECT_LT(over, 184);  // each counted second lasts a little over a second
  EXPECT_NEAR(now() - lastSecondShown, 1, 0.15);
  EXPECT_EQ(textOf("FailText"), kTimeOver);
  EXPECT_TRUE(shown("ExteraTimeBtn"));
  EXPECT_FALSE(shown("ExteraFuelBtn"));
  EXPECT_FALSE(flag("Timmer").get<bool>());
  EXPECT_TRUE(kinematic());
  run("seconds 6");
  ASSERT_TRUE(shown("FailPannel"));

  float fuelBefore = field("FuelValues").get<float>();
  play({"click ExteraTimeBtn", "click GetExteraTimePannelWatchBtn"});
  EXPECT_EQ(prefInt("RewardedVideoType"), 1);
  run("seconds 4");
  EXPECT_FALSE(shown("FailPannel"));
  EXPECT_FALSE(shown("GetExteraTimePannel"));
  EXPECT_TRUE(flag("GameStart").get<bool>());
  EXPECT_TRUE(flag("Timmer").get<bool>());
  EXPECT_EQ(prefInt("TankFull"), 0);  // extra time leaves the fuel alone
  EXPECT_FLOAT_EQ(field("FuelValues").get<float>(), fuelBefore);
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  // 1:30 was set when the reward came; the countdown has run on since.
  EXPECT_EQ(flag("minutes"), 1);
  EXPECT_GE(flag("seconds").get<float>(), 25);
  EXPECT_LT(flag("seconds").get<float>(), 30);
}

TEST_F(Countdown, StandsStillWithoutATripAndARestartStartsAtTwoSixtyKeepingTheHundredths) {
  startTheRun();
  run("seconds 2");
  EXPECT_EQ(flag("minutes"), 0);  // no trip yet: the timer has not even started
  acceptTheFirstCall();
  run("seconds 1.5");
  Json before = run("flags");
  float hundredths = before["miliSec"].get<float>();
  EXPECT_GT(hundredths, 0);
  run("call CanavasMannager.RestartBtnFunction");
  run("frames 2");  // the reload at the end of a frame, the set-up on the next
  Json after = run("flags");
  hundredths = after["miliSec"].get<float>();  // the old run counted on in its last frame
  EXPECT_TRUE(after["GameStart"].get<bool>());
  EXPECT_FALSE(after["Timmer"].get<bool>());
  EXPECT_FALSE(after["DrawLineBool"].get<bool>());
  EXPECT_EQ(prefInt("ParkingValue"), 0);
  play({"seconds 15.1", "click AcceptCallBtn", "frames 1"});
  Json started = run("flags");
  EXPECT_EQ(started["minutes"], 2);
  EXPECT_EQ(started["seconds"], 60);  // 2:60 until the kept hundredths run out
  EXPECT_NEAR(started["miliSec"].get<float>(), hundredths - 100 / 60.0f, 0.01f);
  EXPECT_EQ(textOf("TimerText"), "2:60");
}

}  // namespace
