// The main menu as a player meets it: the volumes of the first launch and of later ones,
// the panels and their animator parameters, the exit confirmation behind an interstitial
// (at once when offline), free coins for a rewarded ad and the watch button after a
// failed one, the control-scheme buttons, the sliders, the coin texts and the privacy
// link.
#include "MenuSession.h"
#include "menus/MainMenuMannager.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "scenes/menus/GameLinks.h"

using namespace menus_testing;

namespace {

class MainMenu : public MenuSession {
 protected:
  float musicVolume() { return get("MusicSource")["volume"].get<float>(); }
  // The animator parameters of the canvas, which must agree with the panels that are actually
  // active.
  Json params() { return get("Canvas")["params"]; }
  // The manager initialized and its large banner arrived, as after the splash.
  void openOnline() { play({"load MainMenu", "seconds 1.5"}); }
};

}  // namespace

TEST_F(MainMenu, TheFirstLaunchStoresTheListenersVolumeAndFullMusic) {
  // An unusual value, so the stored 0.7 can only come from the listener and not from a built-in
  // default.
  e->listenerVolume = 0.7f;
  play({"load MainMenu"});
  EXPECT_EQ(pref("GameStartFirstTime"), 1);
  EXPECT_FLOAT_EQ(prefFloat("MySoundValue"), 0.7f);
  EXPECT_FLOAT_EQ(prefFloat("MyMusicValue"), 1.0f);
  EXPECT_FLOAT_EQ(e->listenerVolume, 0.7f);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
}

TEST_F(MainMenu, LaterLaunchesOnlyReadTheStoredVolumes) {
  play({"load MainMenu", "click SettingBtn", "slide SoundSlider 0.25", "slide MusicSlider 0.5"});
  EXPECT_FLOAT_EQ(e->listenerVolume, 0.25f);
  EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
  relaunch();
  // A different listener volume on the second launch shows the direction of the copy: the stored
  // 0.25 must replace 0.9 and not be overwritten by it.
  e->listenerVolume = 0.9f;
  play({"load MainMenu"});
  EXPECT_FLOAT_EQ(prefFloat("MySoundValue"), 0.25f);
  EXPECT_FLOAT_EQ(prefFloat("MyMusicValue"), 0.5f);
  EXPECT_FLOAT_EQ(e->listenerVolume, 0.25f);
  EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
  // The sliders show what the scene gives them until the player touches them.
  EXPECT_FLOAT_EQ(get("SoundSlider")["value"].get<float>(), 1.0f);
  // Loading applies the stored volumes to the sound but does not move the sliders, so they read 1
  // while the volumes are 0.25 and 0.5.
  EXPECT_FLOAT_EQ(get("MusicSlider")["value"].get<float>(), 1.0f);
}

TEST_F(MainMenu, TheSoundSliderAtZeroSilencesTheMusicToo) {
  play({"load MainMenu", "click SettingBtn", "slide SoundSlider 0"});
  EXPECT_FLOAT_EQ(e->listenerVolume, 0);
  EXPECT_FLOAT_EQ(prefFloat("MySoundValue"), 0);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0f) << "the music source keeps its own volume; the listener scales it";
}

TEST_F(MainMenu, SettingsOpenAndCloseWithTheirPanelsAndParameters) {
  openOnline();
  // The whole object is compared, so an extra or missing parameter fails as well. The outer
  // parentheses are needed because the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(params(), (Json{{"ExitPannel", false}, {"MainMenuPannel", true}, {"SettingPannel", false}}));
  EXPECT_EQ(run("ads")["banners"]["large"], "hidden");
  play({"click SettingBtn"});
  EXPECT_TRUE(active("SettingPannel"));
  EXPECT_FALSE(active("MainMenuPannel"));
  EXPECT_EQ(params(), (Json{{"ExitPannel", false}, {"MainMenuPannel", false}, {"SettingPannel", true}}));
  // The large banner follows the panels: hidden on the main panel, shown over the settings and the
  // exit question.
  EXPECT_EQ(run("ads")["banners"]["large"], "shown");
  // No button passes 2, so the handler is called directly.
  play({"call MainMenuMannager.BackForAllBtn 2"});
  EXPECT_TRUE(active("SettingPannel")) << "any number but 0 and 1 does nothing";
  play({"click SettingsBackBtn"});
  EXPECT_FALSE(active("SettingPannel"));
  EXPECT_TRUE(active("MainMenuPannel"));
  EXPECT_EQ(params(), (Json{{"ExitPannel", false}, {"MainMenuPannel", true}, {"SettingPannel", false}}));
  EXPECT_EQ(run("ads")["banners"]["large"], "hidden");
}

TEST_F(MainMenu, ExitWithoutAConnectionAsksAtOnce) {
  play({"net none", "load MainMenu", "log", "click ExitBtn"});
  EXPECT_FALSE(active("MainMenuPannel"));
  EXPECT_TRUE(active("ExitPannel")) << "before any frame has run";
  EXPECT_EQ(params()["ExitPannel"], true);
  // The kind of interstitial is stored even though no ad can be shown.
  EXPECT_EQ(pref("InterstialAdType"), 0);
  EXPECT_TRUE(infoLines().empty()) << "no ad, no load log";
  play({"click ExitBackBtn"});
  EXPECT_TRUE(active("MainMenuPannel"));
  EXPECT_FALSE(active("ExitPannel"));
  EXPECT_EQ(params(), (Json{{"ExitPannel", false}, {"MainMenuPannel", true}, {"SettingPannel", false}}));
}

TEST_F(MainMenu, ExitOnlineAsksAfterTheInterstitialAndQuitQuits) {
  openOnline();
  play({"click ExitBtn", "seconds 1"});
  EXPECT_FALSE(active("MainMenuPannel"));
  EXPECT_FALSE(active("ExitPannel")) << "the ad comes first";
  // Waiting for the ad before waiting for the panel fixes the order: with the second wait alone, a
  // panel that skipped the ad would pass.
  ASSERT_TRUE(until([&] { return fullscreenAd() == "interstitial"; }, 2));
  EXPECT_FALSE(active("ExitPannel"));
  ASSERT_TRUE(until([&] { return active("ExitPannel"); }, 2));
  EXPECT_EQ(fullscreenAd(), "none");
  EXPECT_EQ(run("ads")["banners"]["large"], "shown");
  // Opening the question must not quit by itself; the request appears after YesBtn.
  EXPECT_FALSE(e->system().quitRequested());
  play({"click YesBtn"});
  EXPECT_TRUE(e->system().quitRequested());
}

TEST_F(MainMenu, AWatchedRewardAdds500CoinsAndClosesTheOffer) {
  play({"pref set TotalCoins int 1000"});
  openOnline();
  EXPECT_EQ(text("TotalCoins"), "1000");
  play({"click FreeCoinsBtn"});
  EXPECT_TRUE(active("GetFreeCoinsPannel"));
  play({"click WatchVideoBtn"});
  EXPECT_FALSE(interactable("WatchVideoBtn"));
  // The button's animator goes off and on together with its interactable state, so both are
  // checked on each side of the reward.
  EXPECT_EQ(get("WatchVideoBtn")["animatorEnabled"], false);
  EXPECT_EQ(pref("RewardedVideoType"), 0);
  // The balance is the signal to wait for; the panel and the button are checked right after it,
  // with no frame in between, so they must change along with the payment.
  ASSERT_TRUE(until([&] { return pref("TotalCoins") == 1500; }, 4));
  EXPECT_FALSE(active("GetFreeCoinsPannel"));
  EXPECT_TRUE(interactable("WatchVideoBtn"));
  EXPECT_EQ(get("WatchVideoBtn")["animatorEnabled"], true);
  play({"frames 1"});
  EXPECT_EQ(text("TotalCoins"), "1500");
  EXPECT_EQ(text("FreeCoinsBalance"), "1500");
}

// A rewarded ad that does not pay: the watch button stays off and the offer open.
struct FailedReward {
  const char* name;
  // Script lines played once the ads are ready, so each case breaks the request itself and not the
  // start-up.
  std::vector<std::string> setup;
};

void PrintTo(const FailedReward& f, std::ostream* os) { *os << f.name; }

// MainMenu is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FailedRewards : public MainMenu, public ::testing::WithParamInterface<FailedReward> {};

const FailedReward kFailedRewards[] = {
    {"LoadError", {"ads load error network-error"}},
    {"ClosedBeforeTheEnd", {"ads user close"}},
    {"NotShowable", {"ads show not-ready"}},
    {"Offline", {"net none"}},
};

TEST_P(FailedRewards, LeaveTheWatchButtonOffAndPayNothing) {
  play({"pref set TotalCoins int 1000"});
  openOnline();
  for (const auto& line : GetParam().setup) play({line});
  // Five seconds is longer than the four in which a good reward must pay, so a late payment would
  // be caught.
  play({"click FreeCoinsBtn", "click WatchVideoBtn", "seconds 5"});
  EXPECT_EQ(pref("TotalCoins"), 1000);
  EXPECT_TRUE(active("GetFreeCoinsPannel"));
  EXPECT_FALSE(interactable("WatchVideoBtn"));
  EXPECT_EQ(get("WatchVideoBtn")["animatorEnabled"], false);
  // The offer's own close button gives the watch button back.
  play({"click FreeCoinsCloseBtn"});
  EXPECT_FALSE(active("GetFreeCoinsPannel"));
  EXPECT_TRUE(interactable("WatchVideoBtn"));
}

INSTANTIATE_TEST_SUITE_P(EveryFailure, FailedRewards, ::testing::ValuesIn(kFailedRewards),
                         [](const auto& info) { return std::string(info.param.name); });

// The control scheme: the pressed scheme's button is made unavailable, the others
// available, and the scheme stored; any other number changes and writes nothing.
struct SchemeCase {
  int s;
  // The three buttons' expected states. Exactly one is false in each row: the scheme in force.
  bool ui, steering, tilt;  // interactable afterwards
  int stored;
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << "scheme " << c.s; }

class SchemeButtons : public MainMenu, public ::testing::WithParamInterface<SchemeCase> {};

// Every row starts from the wheel, scheme 1. Row 3 therefore expects the same as row 1: an unknown
// number leaves both the buttons and the store as they were.
const SchemeCase kSchemes[] = {
    {0, false, true, true, 0},
    {1, true, false, true, 1},
    {2, true, true, false, 2},
    {3, true, false, true, 1},  // after pressing the wheel: nothing changes
};

TEST_P(SchemeButtons, DisableThePressedOneAndStoreTheScheme) {
  const SchemeCase& c = GetParam();
  play({"load MainMenu", "click SettingBtn", "click SteeringBtn"});
  // Confirms the starting state; without it the row for scheme 3 could not show that nothing
  // changed.
  ASSERT_EQ(pref("ControlIndex"), 1);
  // Called directly because the wheel's button is already unavailable and no button passes 3.
  play({"call MainMenuMannager.ChangeControllerBtnFunction " + std::to_string(c.s)});
  EXPECT_EQ(interactable("UIBtn"), c.ui);
  EXPECT_EQ(interactable("SteeringBtn"), c.steering);
  EXPECT_EQ(interactable("TiltBtn"), c.tilt);
  EXPECT_EQ(pref("ControlIndex"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(EachScheme, SchemeButtons, ::testing::ValuesIn(kSchemes),
                         [](const auto& info) { return "Scheme" + std::to_string(info.param.s); });

TEST_F(MainMenu, TheButtonsPassTheirOwnSchemes) {
  play({"load MainMenu", "click SettingBtn"});
  // The tilt button comes first on purpose of the check: it stores 2, so the 0 expected from UIBtn
  // has to be written and cannot be a leftover.
  for (auto [button, scheme] : {std::pair{"TiltBtn", 2}, std::pair{"UIBtn", 0}, std::pair{"SteeringBtn", 1}}) {
    play({std::string("click ") + button});
    EXPECT_EQ(pref("ControlIndex"), scheme) << button;
    EXPECT_FALSE(interactable(button));
  }
}

TEST_F(MainMenu, CoinTextsFollowTheStoreEveryFrame) {
  // The store is changed after the scene is up, so the text must be refreshed by the frame and not
  // just on loading. A negative balance is shown with its sign.
  play({"load MainMenu", "pref set TotalCoins int -50", "frames 1"});
  EXPECT_EQ(text("TotalCoins"), "-50");
  play({"pref set TotalCoins int 123456", "frames 1"});
  EXPECT_EQ(text("TotalCoins"), "123456") << "plain digits, no grouping";
}

TEST_F(MainMenu, ThePrivacyLinkOpensThePrivacyPolicy) {
  play({"load MainMenu", "click SettingBtn", "click PrivacyBtn"});
  // The whole list is compared, so opening the link twice or opening another one as well would
  // fail. The expected address comes from the engine's own links, so an edited links file does not
  // break this.
  EXPECT_EQ(urls(), std::vector<std::string>{scenes::gameLinks(*e).privacyUrl});
}

TEST_F(MainMenu, PlayAndGarageOpenTheirScenes) {
  // The scene changes on the frame after the click, hence the single frame. The menu is loaded
  // again below because the first click left it.
  play({"load MainMenu", "click PlayBtn", "frames 1"});
  EXPECT_EQ(scene(), "LevelModes");
  play({"load MainMenu", "click GarageBtn", "frames 1"});
  EXPECT_EQ(scene(), "Garage");
}

TEST_F(MainMenu, TheMenuSetsNormalSpeedAndRegistersItself) {
  e->clock().timeScale = 0;
  play({"load MainMenu"});
  EXPECT_EQ(e->clock().timeScale, 1.0f);
  ASSERT_NE(MainMenuMannager::instance.get(), nullptr);
  // Compares addresses: the registered instance must belong to the object in this scene, not to
  // one from an earlier load.
  EXPECT_EQ(&MainMenuMannager::instance.get()->object(), e->find("MainMenuManager"));
}
