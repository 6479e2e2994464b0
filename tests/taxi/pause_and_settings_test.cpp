// Pause and resume, the settings panel and the small buttons. Every second pause shows an
// interstitial first; a pause with no trip in progress drops the pending call and the
// resume schedules one 20 s later, while during a trip nothing is cancelled; the other
// mode neither cancels nor schedules. Sliders, scheme buttons, radio, horn and the
// free-coins offer act at once; the scheme itself applies on resume.
#include <string>

#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;
using taxi_testing::Json;

// The stored volume is set after the base set-up and before any test starts its run, so the music
// has a known level of 0.8 that a muted 0 can be told from.
struct Pause : GamePlaySession {
  void SetUp() override {
    GamePlaySession::SetUp();
    run("pref set MyMusicValue float 0.8");
  }
  // True only when the object is active and its parameter is set. A false result does not tell
  // which of the two is missing, so the checks after a resume look at each on its own.
  bool pausePanel() { return shown("PausePannel") && panelParameter("PausePannel"); }
  // Four seconds are enough for either kind of pause: when an interstitial comes first, the panel
  // is up by then and its resume button can be clicked.
  void pauseAndResume() { play({"click PauseBtn", "seconds 4", "click ResumeBtn"}); }
};

TEST_F(Pause, EverySecondPauseShowsAnInterstitialFirst) {
  startTheRun();
  for (int pause = 1; pause <= 3; ++pause) {
    SCOPED_TRACE("pause " + std::to_string(pause));
    // PauseInterAd alternates: pause 1 sets it to 1 and opens the panel at once, pause 2 sets it
    // back to 0 and shows the ad, and pause 3 behaves like pause 1 again.
    bool withAd = pause == 2;
    run("click PauseBtn");
    EXPECT_TRUE(kinematic());
    EXPECT_FALSE(shown("GamePlayPannel"));
    EXPECT_FALSE(panelParameter("GamePlayPannel"));
    EXPECT_FALSE(flag("GameStart").get<bool>());
    EXPECT_EQ(prefInt("PauseInterAd"), withAd ? 0 : 1);
    EXPECT_EQ(pausePanel(), !withAd);
    if (withAd) {
      EXPECT_EQ(prefInt("InterstialAdType"), 2);
      // The panel has to wait for the ad: two seconds in, the interstitial covers the screen and
      // the panel is still closed; after four it is open.
      run("seconds 2");
      EXPECT_EQ(fullscreen(), "interstitial");
      EXPECT_FALSE(pausePanel());
      run("seconds 2");
      EXPECT_TRUE(pausePanel());
    }
    EXPECT_EQ(largeBanner(), "shown");
    run("click ResumeBtn");
    EXPECT_FALSE(kinematic());
    EXPECT_TRUE(shown("GamePlayPannel"));
    EXPECT_TRUE(panelParameter("GamePlayPannel"));
    EXPECT_FALSE(shown("PausePannel"));
    EXPECT_FALSE(panelParameter("PausePannel"));
    EXPECT_TRUE(flag("GameStart").get<bool>());
    EXPECT_EQ(largeBanner(), "hidden");
  }
}

TEST_F(Pause, WithNoTripThePendingCallIsDroppedAndComesTwentySecondsAfterTheResume) {
  struct Case {
    const char* when;
    float waitBeforePause;
  };
  // The two waits lie on either side of the first call: at 3 s it is only scheduled, at 15 s it is
  // already ringing. Each case starts a run of its own, so the call that ends the first case does
  // not reach the second.
  for (Case c : {Case{"waiting for the first call", 3}, Case{"while the call rings", 15}}) {
    SCOPED_TRACE(c.when);
    startTheRun();
    run("seconds " + std::to_string(c.waitBeforePause));
    run("click PauseBtn");
    EXPECT_FALSE(shown("CallingPessangerPannel"));
    // Longer than the 20 s delay and than the wait for a first call, so a call that was still
    // pending would have shown up by now.
    run("seconds 30");
    EXPECT_FALSE(shown("CallingPessangerPannel"));  // dropped, not just hidden
    run("click ResumeBtn");
    // The two waits bracket the delay: nothing at 19.9 s after the resume, the call at 20.1 s.
    run("seconds 19.9");
    EXPECT_FALSE(shown("CallingPessangerPannel"));
    run("seconds 0.2");
    EXPECT_TRUE(shown("CallingPessangerPannel"));
  }
}

TEST_F(Pause, DuringATripNothingIsCancelledAndTheCountdownStandsStill) {
  startTheRun();
  acceptTheFirstCall();
  play({"seconds 1", "click PauseBtn"});
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  // Taken while paused, so that the countdown can be compared with it after the wait and again
  // after the resume.
  Json paused = run("flags");
  run("seconds 4.1");  // the music comes back 5 s after the call was accepted, pause or not
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  EXPECT_EQ(run("flags")["seconds"], paused["seconds"]);
  EXPECT_EQ(run("flags")["miliSec"], paused["miliSec"]);
  run("click ResumeBtn");
  // One frame is too short to rely on "seconds" changing, so only "miliSec" is compared here.
  run("frames 1");
  EXPECT_NE(run("flags")["miliSec"], paused["miliSec"]);
  // Longer than the 20 s after which a resume without a trip would bring a call.
  run("seconds 25");  // and no new call is scheduled during a trip
  EXPECT_FALSE(shown("CallingPessangerPannel"));
}

TEST_F(Pause, TheOtherModeHasNoCallsNoCountdownAndPaysNoFare) {
  // Both values are stored before the run starts. The 40 coins make a fare visible: the total must
  // still be 40 once the mission is complete.
  play({"pref set LevelMode int 1", "pref set TotalCoins int 40"});
  startTheRun();
  Json p = get("TaxiClassic")["position"];
  EXPECT_NEAR(p[0].get<float>(), -30, 0.01f);  // where the scene has it
  EXPECT_NEAR(p[2].get<float>(), -36, 0.01f);
  EXPECT_TRUE(shown("TaxiClassic"));
  EXPECT_TRUE(flag("GameStart").get<bool>());
  // Two pauses cover both kinds, the plain one and the one with an interstitial, and the 40 s that
  // follow are twice the delay a resume would use for a call.
  pauseAndResume();
  pauseAndResume();
  run("seconds 40");
  EXPECT_FALSE(shown("CallingPessangerPannel"));
  EXPECT_FALSE(shown("Timmer"));
  run("call CanavasMannager.MissionCompleteFunction");
  EXPECT_EQ(prefInt("TotalCoins"), 40);
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_FALSE(kinematic());
  run("seconds 4");
  EXPECT_TRUE(shown("CompletePannel"));
  EXPECT_EQ(largeBanner(), "shown");
  run("click NextBtn");
  EXPECT_EQ(largeBanner(), "hidden");
  EXPECT_TRUE(shown("CompletePannel"));  // the continue button only hides the banner
  // Closing the banner must not bring a call either, so the wait is again longer than 20 s.
  run("seconds 25");
  EXPECT_FALSE(shown("CallingPessangerPannel"));
}

TEST_F(Pause, SettingsSlidersAndTheMusicDefault) {
  startTheRun();
  run("click PauseBtn");
  run("click SettingBtn");
  EXPECT_FALSE(shown("PausePannel"));
  EXPECT_TRUE(shown("SettingPannel"));
  EXPECT_TRUE(panelParameter("SettingPannel"));
  EXPECT_FALSE(panelParameter("PausePannel"));
  // Each slider is checked against the live volume and against the stored value. The two settings
  // differ, 0.3 and 0.6, so sliders that were swapped would fail.
  run("slide MySoundSlider 0.3");
  EXPECT_FLOAT_EQ(run("engine")["listenerVolume"].get<float>(), 0.3f);
  EXPECT_FLOAT_EQ(prefFloat("MySoundValue"), 0.3f);
  run("slide MyMusicSlider 0.6");
  EXPECT_FLOAT_EQ(musicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(prefFloat("MyMusicValue"), 0.6f);
  run("click BackSettingBtn");
  EXPECT_TRUE(shown("PausePannel"));
  EXPECT_FALSE(shown("SettingPannel"));
  EXPECT_TRUE(panelParameter("PausePannel"));
  EXPECT_FALSE(panelParameter("SettingPannel"));
  // The next run applies the stored volumes at its set-up.
  run("click PauseRestartBtn");
  // The music has to come back at 0.6, the slider's value, and not at the 0.8 the fixture stored.
  run("frames 2");
  EXPECT_FLOAT_EQ(run("engine")["listenerVolume"].get<float>(), 0.3f);
  EXPECT_FLOAT_EQ(musicVolume(), 0.6f);
}

TEST_F(Pause, SchemeButtonsGreyTheChoiceAndTheResumeAppliesIt) {
  startTheRun();
  play({"click PauseBtn", "click SettingBtn"});
  struct Case {
    const char* button;
    int scheme;
    bool ui, steering, tilt;  // interactable afterwards
  };
  // The order matters: UIBtn comes last and leaves scheme 0 stored with its own button grey, which
  // is the state the out-of-range loop below expects to find unchanged.
  for (Case c : {Case{"SteeringBtn", 1, true, false, true}, Case{"TiltBtn", 2, true, true, false},
                 Case{"UIBtn", 0, false, true, true}}) {
    SCOPED_TRACE(c.button);
    run(std::string("click ") + c.button);
    EXPECT_EQ(get("UIBtn")["interactable"], c.ui);
    EXPECT_EQ(get("SteeringBtn")["interactable"], c.steering);
    EXPECT_EQ(get("TiltBtn")["interactable"], c.tilt);
    EXPECT_EQ(prefInt("ControlIndex"), c.scheme);
  }
  // The schemes are 0 to 2, so these are the nearest values outside on either side.
  for (int bad : {3, -1}) {
    run("call CanavasMannager.ChangeControllerBtnFunction " + std::to_string(bad));
    EXPECT_EQ(prefInt("ControlIndex"), 0);
    EXPECT_EQ(get("UIBtn")["interactable"], false);
  }
  run("click SteeringBtn");
  EXPECT_FALSE(shown("SteeringWheel"));  // not before the resume
  play({"click BackSettingBtn", "click ResumeBtn"});
  EXPECT_TRUE(shown("SteeringWheel"));
  EXPECT_FALSE(shown("LeftBtn"));
}

TEST_F(Pause, RadioHornAndFreeCoins) {
  play({"pref set TotalCoins int 20"});
  startTheRun();
  run("click RadioBtn");
  EXPECT_EQ(prefInt("RadioMusic"), 1);
  EXPECT_TRUE(get("MusicSource")["playing"].get<bool>());
  run("click HornBtn");
  auto heard = sounds();
  // An assertion that stops the test, because calling back() on an empty list is undefined.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "horn");

  run("click PauseBtn");
  EXPECT_EQ(textOf("PauseCoinText"), "20");
  run("click FreeCoinsBtn");
  EXPECT_TRUE(shown("GetFreeCoinPannel"));
  EXPECT_EQ(largeBanner(), "hidden");
  run("click GetFreeCoinPannelWatchBtn");
  // The type is stored at the click, before the video has ended; the reward comes within the next
  // four seconds and adds 500 to the 20 coins.
  EXPECT_EQ(prefInt("RewardedVideoType"), 4);
  run("seconds 4");
  EXPECT_EQ(prefInt("TotalCoins"), 520);
  EXPECT_FALSE(shown("GetFreeCoinPannel"));
  EXPECT_EQ(largeBanner(), "shown");
  EXPECT_EQ(textOf("PauseCoinText"), "20");  // the coin texts wait for the run to go on
  run("click ResumeBtn");
  run("frames 1");
  EXPECT_EQ(textOf("PauseCoinText"), "520");
  EXPECT_EQ(textOf("CoinText"), "520");
}

TEST_F(Pause, TheMainMenuButtonPlaysTheMenuMusicAndLeaves) {
  startTheRun();
  play({"click PauseBtn", "click PauseMainMenuBtn", "frames 1"});
  EXPECT_EQ(mainMenuLoads, 1);
  EXPECT_EQ(run("engine")["scene"], "MainMenu");
  EXPECT_TRUE(get("MusicSource")["playing"].get<bool>());
  EXPECT_FALSE(get("MusicSource")["clip"].is_null());
  EXPECT_FALSE(flag("GameStart").get<bool>());  // the flags keep their state
}

TEST_F(Pause, WithoutAnAdManagerTheScreenGoesOnAsWhenNoAdCanBeShown) {
  options.withAdManager = false;
  // So little fuel that a single frame with the pedal down empties the tank.
  options.fuel = 0.00004f;
  startTheRun();
  // With an ad manager this second pause would open on an interstitial; here the panel must be up
  // with no wait at all.
  play({"click PauseBtn", "click ResumeBtn", "click PauseBtn"});  // the second pause
  EXPECT_TRUE(shown("PausePannel"));
  play({"click ResumeBtn", "down RacePedal", "frames 1"});  // and an empty tank
  EXPECT_FALSE(flag("GameStart").get<bool>());
  run("seconds 1.6");
  EXPECT_TRUE(shown("FailPannel"));
}

}  // namespace
