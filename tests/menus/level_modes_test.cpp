// The mode screen: a pick stores the mode and, after the interstitial (at once when
// offline), shows the loading panel, moves the radio on one clip and opens "GamePlay";
// the rewarded way in does the same only once the reward is earned; the level mode's
// store and the main menu are a button away.
#include "MenuSession.h"
#include "menus/MyMusicGamePlayMannager.h"

using namespace menus_testing;

namespace {

class ModeScreen : public MenuSession {
 protected:
  std::string musicClip() { return get("MusicSource")["clip"].get<std::string>(); }
  // The clips come from the live music object, so a scene holding it must be loaded first. at()
  // throws on a bad index, and a negative i turns into a huge one and throws too.
  std::string radioClip(int i) {
    return MyMusicGamePlayMannager::MyMusicGP_Instance.get()->RadioClips.at(static_cast<std::size_t>(i))->name;
  }
};

}  // namespace

TEST_F(ModeScreen, PickingThePassengerModeOfflineGoesStraightIntoGamePlay) {
  play({"net none", "load LevelModes", "click PassengerModeBtn"});
  EXPECT_EQ(pref("LevelMode"), 0);
  // The main menu's exit stores 0 here, the mode screen 1, which tells the two uses of the
  // interstitial apart.
  EXPECT_EQ(pref("InterstialAdType"), 1);
  EXPECT_FALSE(active("LevelModePannel"));
  EXPECT_TRUE(active("LoadingPannel")) << "the continuation ran inside the pick";
  // The stored number is the clip for the next game: clip 0 plays now and 1 is left behind.
  EXPECT_EQ(pref("RadioMusic"), 1);
  EXPECT_EQ(musicClip(), radioClip(0));
  // A tenth of a second is enough because no ad has to load or close.
  EXPECT_TRUE(reaches("GamePlay", 0.1f));
  EXPECT_EQ(pref("LevelMode"), 0);
}

TEST_F(ModeScreen, PickingFreeDrivingOnlineWaitsForTheInterstitial) {
  // One second is too short for the ad to appear, so the checks below see the state between the
  // pick and the ad.
  play({"load LevelModes", "click FreeDriveBtn", "seconds 1"});
  EXPECT_EQ(pref("LevelMode"), 1);
  EXPECT_FALSE(active("LevelModePannel"));
  EXPECT_FALSE(active("LoadingPannel"));
  EXPECT_EQ(pref("RadioMusic"), 0) << "the radio waits for the ad too";
  ASSERT_TRUE(until([&] { return fullscreenAd() == "interstitial"; }, 2));
  EXPECT_EQ(scene(), "LevelModes");
  EXPECT_TRUE(reaches("GamePlay", 2));
  EXPECT_EQ(pref("LevelMode"), 1);
  EXPECT_EQ(pref("RadioMusic"), 1);
}

TEST_F(ModeScreen, EachGameStartedMovesTheRadioOnOneClip) {
  play({"net none", "pref set RadioMusic int 10"});
  // From a stored 10 the three games play clips 10, 11 and then 0, as the count wraps after 11;
  // the last game leaves 1 stored.
  for (int clip : {10, 11, 0}) {
    play({"load LevelModes", "click PassengerModeBtn"});
    EXPECT_EQ(musicClip(), radioClip(clip));
    ASSERT_TRUE(reaches("GamePlay", 0.1f));
  }
  EXPECT_EQ(pref("RadioMusic"), 1);
}

TEST_F(ModeScreen, TheRewardedWayInStartsTheGameOnlyOnceTheRewardIsEarned) {
  // Mode 1 is stored first because this way in picks no mode itself. A start that wrote mode 0
  // would show in the check at the end.
  play({"pref set LevelMode int 1", "load LevelModes", "click RewardYesBtn"});
  EXPECT_EQ(pref("RewardedVideoType"), 3);
  ASSERT_TRUE(until([&] { return fullscreenAd() == "rewarded"; }, 2.5f));
  EXPECT_EQ(scene(), "LevelModes");
  EXPECT_TRUE(reaches("GamePlay", 2));
  EXPECT_EQ(pref("LevelMode"), 1) << "the mode picked before";
  EXPECT_EQ(pref("RadioMusic"), 1);
}

TEST_F(ModeScreen, AFailedRewardedWayInLeavesThePlayerOnTheScreenFreeToPick) {
  // The simulated player closes the ad before it pays. Five seconds outlast the whole successful
  // run, so a late start would be seen.
  play({"load LevelModes", "ads user close", "click RewardYesBtn", "seconds 5"});
  EXPECT_EQ(scene(), "LevelModes");
  EXPECT_TRUE(active("LevelModePannel"));
  EXPECT_FALSE(active("LoadingPannel"));
  EXPECT_EQ(pref("RadioMusic"), 0);
  // Going offline makes the pick act at once, which proves that the failed ad left no state
  // blocking the screen.
  play({"net none", "click PassengerModeBtn"});
  EXPECT_TRUE(reaches("GamePlay", 0.1f));
}

TEST_F(ModeScreen, TheLevelsCardOpensTheVehicleStoreAndBackOpensTheMainMenu) {
  play({"load LevelModes", "click LevelModeBtn", "frames 1"});
  EXPECT_EQ(scene(), "VehicleStore");
  play({"load LevelModes", "click BackBtn", "frames 1"});
  EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(ModeScreen, TheCoinTextFollowsTheStoreAndTheScreenRunsAtNormalSpeed) {
  // Stands in for a game left paused: with the scale at 0 game time would stand still, so the
  // screen has to set it back to 1 itself.
  e->clock().timeScale = 0;
  play({"pref set TotalCoins int 777", "load LevelModes"});
  EXPECT_EQ(e->clock().timeScale, 1.0f);
  play({"frames 1"});
  EXPECT_EQ(text("TotalCoinsText"), "777");
}
