// Where the screens' cards and controls lie on phones and tablets of three shapes (16:9,
// 19.5:9, 4:3), through the script protocol's `screen`, `layout` and `banners`: overlay
// cards keep clear of the large banner; the driving controls are big enough for a thumb,
// take well under a fifth of the screen and overlap nothing of the HUD; the trip-complete
// panel's NEXT label is as wide as its text; and the small faults players met stay
// mended (a ringing call over the game-over camera, the parking per cent left on screen,
// the garage's worn colour shown locked, the free-coins card with no way out).
#include <algorithm>
#include <string>
#include <vector>

#include "tests/menus/MenuSession.h"

namespace {

using menus_testing::Json;
using menus_testing::MenuSession;

// One shape of screen to try, in pixels and held sideways; the name only labels failures.
struct Screen {
  const char* name;
  int width, height;
};
// The widths follow from the ratios: 1080 * 19.5 / 9 = 2340 and 1536 * 4 / 3 = 2048.
const Screen kScreens[] = {{"16:9", 1920, 1080}, {"19.5:9", 2340, 1080}, {"4:3", 2048, 1536}};

// A place on the canvas: the corner x, y, then width and height, in the order the protocol's
// answers list them.
struct Rect {
  float x, y, w, h;
  // The comparisons are strict, so rectangles that only share an edge do not meet: with x 0, w 10
  // beside x 10, the test 10 < 10 is false.
  bool meets(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The helpers turn protocol answers into rectangles. The screen can change shape while a scene
// stays loaded, so one walk to a panel serves several shapes.
class ScreenLayout : public MenuSession {
 protected:
  void screen(const Screen& s) { play({"screen " + std::to_string(s.width) + " " + std::to_string(s.height)}); }
  // The rectangle of a shown widget (fails the test when it is not shown).
  Rect rect(const std::string& target) {
    // The answer must not be const: reading a key it lacks then gives null instead of breaking a
    // precondition, which is what lets the array check below work.
    Json l = run("layout " + target);
    EXPECT_TRUE(l["ok"].get<bool>()) << target << " -> " << l.dump();
    EXPECT_TRUE(l.value("shown", false)) << target << " is not on screen";
    // The expectations above have already failed a target that is not shown. The empty rectangle
    // lets the test go on to the other names, and it meets nothing that lies at x >= 0 and y >= 0.
    if (!l["rect"].is_array()) return {0, 0, 0, 0};
    return {l["rect"][0], l["rect"][1], l["rect"][2], l["rect"][3]};
  }
  // Unlike rect(), this fails nothing: an answer without "shown" counts as not shown, so a test
  // may also expect false.
  bool shown(const std::string& target) { return run("layout " + target).value("shown", false); }
  std::vector<Rect> banners() {
    std::vector<Rect> out;
    Json answer = run("banners");
    for (const Json& b : answer["banners"]) out.push_back({b["rect"][0], b["rect"][1], b["rect"][2], b["rect"][3]});
    return out;
  }
  // Every card in `cards` is clear of every banner on screen, on every screen shape.
  void expectClearOfBanners(const std::vector<std::string>& cards, bool bannerShows = true) {
    // Banners and cards are both read again after each change of shape, since either may move with
    // the screen.
    for (const Screen& s : kScreens) {
      screen(s);
      std::vector<Rect> ads = banners();
      // Without this check an empty banner list would let the loop below pass without comparing
      // anything. The assertion leaves only this helper; the calling test goes on with its next
      // step. With bannerShows false no banner is demanded, but one that does show is still
      // compared.
      if (bannerShows) {
        ASSERT_FALSE(ads.empty()) << "the large banner shows with the overlays";
      }
      for (const std::string& card : cards) {
        Rect c = rect(card);
        for (const Rect& b : ads) EXPECT_FALSE(c.meets(b)) << card << " under a banner at " << s.name;
      }
    }
  }
  // The preferences are set before the load, so the scene starts with them. The scheme is also the
  // row of the controls table in the driving test, 0 to 2.
  void loadGamePlay(int scheme = 0) {
    play({"pref set LevelMode int 0", "pref set ControlIndex int " + std::to_string(scheme), "load GamePlay",
          "seconds 1.5"});
  }
};

TEST_F(ScreenLayout, MenuOverlaysKeepClearOfTheLargeBanner) {
  play({"load MainMenu", "seconds 2", "click SettingBtn", "seconds 1"});
  expectClearOfBanners({"SettingPannel Card"});
}

TEST_F(ScreenLayout, GamePlayOverlaysKeepClearOfTheLargeBanner) {
  loadGamePlay();
  // The four cards are met in one loaded scene, so the order matters: settings opens from the
  // pause panel, and both are closed again before the trip is completed.
  play({"call CanavasMannager.PauseBtnFunction", "seconds 1"});
  expectClearOfBanners({"PausePannelCard"});
  play({"click SettingBtn", "seconds 1"});
  expectClearOfBanners({"SettingPannelCard"});
  play({"click BackSettingBtn", "click ResumeBtn", "call CanavasMannager.CompleteAfterAdShowFun", "seconds 1"});
  expectClearOfBanners({"CompletePannelCard"});
  play({"call CanavasMannager.GameOverAfterAdShowFun", "seconds 1"});
  expectClearOfBanners({"FailPannelCard"});
}

// The garage is reached from the main menu after its settings panel (and the large banner
// with it) has closed; its own panels bring no banner.
TEST_F(ScreenLayout, GaragePanelsAreNeverUnderABanner) {
  play({"load MainMenu", "seconds 2", "click SettingBtn", "seconds 1", "click SettingsBackBtn", "click GarageBtn",
        "seconds 1", "click ColorBtn", "seconds 1"});
  expectClearOfBanners({"ColorChangePannel"}, false);
  play({"click WheelBtn", "seconds 1"});
  expectClearOfBanners({"WheelChangePannel"}, false);
  play({"click FreeCoinsBtn", "seconds 1"});
  expectClearOfBanners({"GetFreeCoinsPannel"}, false);
}

TEST_F(ScreenLayout, DrivingControlsFitThumbsAndLeaveTheRoadInView) {
  // One row for each control scheme, indexed by ControlIndex: arrow buttons, steering wheel, tilt.
  // The tilt row has no steering widget, and TiltBrake stands where the others have BrakePedal.
  const std::vector<std::string> controls[] = {
      {"LeftBtn", "RightBtn", "RacePedal", "BrakePedal", "Rev", "ControlBtn", "PauseBtn", "HornBtn", "RadioBtn"},
      {"SteeringWheel", "RacePedal", "BrakePedal", "Rev", "ControlBtn", "PauseBtn", "HornBtn", "RadioBtn"},
      {"TiltBrake", "RacePedal", "Rev", "ControlBtn", "PauseBtn", "HornBtn", "RadioBtn"}};
  // These are looked at, not touched, so they join only the overlap check, not the checks of size,
  // edges and share of the screen.
  const std::vector<std::string> readouts = {"CoinBox", "MiniMap", "MainFuelBar", "SpeedBox", "ClockText"};
  for (int scheme = 0; scheme < 3; ++scheme) {
    loadGamePlay(scheme);
    for (const Screen& s : kScreens) {
      screen(s);
      // The canvas size comes with a layout answer, and CoinBox serves merely as a widget to ask
      // about. It is read for each shape because widget rectangles are compared with its bounds.
      Json canvas = run("layout CoinBox")["canvas"];
      float screenArea = canvas[0].get<float>() * canvas[1].get<float>(), used = 0;
      std::vector<std::pair<std::string, Rect>> placed;
      for (const std::string& name : controls[scheme]) {
        // The 99 below worked out: 9 mm / 25.4 * 420 is about 149 pixels, and 149 * 720 / 1080 is
        // about 99 canvas units.
        Rect r = rect(name);
        // 9 mm at 420 pixels per inch with the canvas's 720 units on 1080 pixels.
        EXPECT_GE(std::min(r.w, r.h), 99.0f) << name << " at " << s.name;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= canvas[0].get<float>() && r.y + r.h <= canvas[1].get<float>())
            << name << " off the screen at " << s.name;
        used += r.w * r.h;
        placed.push_back({name, r});
      }
      // On a 1280 x 720 canvas the limit is 138240 square units. Nine controls of the smallest
      // size, 99 x 99, take 88209 of them, about 9.6 per cent, so there is room for larger pedals
      // but not for large ones throughout.
      EXPECT_LT(used / screenArea, 0.15f) << "scheme " << scheme << " at " << s.name;
      for (const std::string& name : readouts) placed.push_back({name, rect(name)});
      // Starting j after i compares each pair once and never a widget with itself. Nine controls
      // and five readouts make 91 pairs.
      for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
          EXPECT_FALSE(placed[i].second.meets(placed[j].second))
              << placed[i].first << " and " << placed[j].first << " at " << s.name;
    }
  }
}

// Every screen and panel a player meets, how a player gets there, and the buttons on it
// that a thumb may tap. On a phone held sideways (844 x 390 CSS pixels) each is at least
// 44 pixels on its smaller side and 8 pixels from each of the others. "ad close" stands
// for the close button of the simulated network's full-screen ad.
struct TapScreen {
  const char* name;
  // Script lines run in order. Each row loads its own scene, but the rows share one session:
  // preferences and the network state set by an earlier row stay until another line changes them.
  // A new or moved row should set what it relies on.
  std::vector<std::string> reach;
  std::vector<std::string> buttons;
};

// (No interstitial before the pause panel: the pause that asks for one is not this one.)
const std::vector<std::string> kGamePlay = {"pref set LevelMode int 0", "pref set ControlIndex int 0",
                                            "pref set PauseInterAd int 0", "load GamePlay", "seconds 1"};
// The first list is taken by value, so kGamePlay itself stays as it is for the next row.
std::vector<std::string> then(std::vector<std::string> first, std::initializer_list<std::string> more) {
  first.insert(first.end(), more);
  return first;
}

// This table must stay below kGamePlay: its rows copy that list while the program starts, and
// objects in one source file are initialised in the order they are defined.
const TapScreen kTapScreens[] = {
    {"consent", {"net none", "load Consent", "seconds 0.2"}, {"PrivacyPolicyBtn", "TermsBtn", "AcceptBtn"}},
    {"main menu",
     {"load MainMenu", "seconds 1"},
     {"PlayBtn", "GarageBtn", "SettingBtn", "ExitBtn", "SponsorBtn", "FreeCoinsBtn"}},
    {"main menu settings",
     {"load MainMenu", "seconds 1", "click SettingBtn", "seconds 1"},
     {"UIBtn", "SteeringBtn", "TiltBtn", "RecentreBtn", "HighQualityBtn", "BalancedQualityBtn", "BatterySaverBtn",
      "PrivacyBtn", "SettingsBackBtn"}},
    {"main menu exit", {"load MainMenu", "seconds 1", "click ExitBtn", "seconds 1"}, {"YesBtn", "ExitBackBtn"}},
    {"main menu free coins",
     {"load MainMenu", "seconds 1", "click FreeCoinsBtn", "seconds 1"},
     {"WatchVideoBtn", "FreeCoinsCloseBtn"}},
    {"garage",
     {"load Garage", "seconds 1"},
     {"BackBtn", "FreeCoinsBtn", "LeftBtn", "RightBtn", "SelectBtn", "ColorBtn", "WheelBtn"}},
    {"garage buying", {"load Garage", "seconds 1", "click RightBtn"}, {"LeftBtn", "RightBtn", "BuyBtn"}},
    {"garage paint",
     {"load Garage", "seconds 1", "click ColorBtn", "seconds 1"},
     {"ColorSlot0", "ColorSlot1", "ColorSlot2", "ColorSlot3", "ColorSlot4", "ColorSlot5", "ColorBtn", "WheelBtn",
      "RightBtn", "SelectBtn"}},
    {"garage wheels",
     {"load Garage", "seconds 1", "click WheelBtn", "seconds 1"},
     {"WheelSlot0", "WheelSlot1", "WheelSlot2", "ColorBtn", "WheelBtn", "RightBtn", "SelectBtn"}},
    {"garage free coins",
     {"load Garage", "seconds 1", "click FreeCoinsBtn", "seconds 1"},
     {"CloseFreeCoinsBtn", "WatchVideoBtn", "BackBtn", "FreeCoinsBtn"}},
    {"modes",
     {"load LevelModes", "seconds 1"},
     {"PassengerModeBtn", "FreeDriveBtn", "LevelModeBtn", "RewardYesBtn", "BackBtn"}},
    {"driving with buttons",
     kGamePlay,
     {"LeftBtn", "RightBtn", "HornBtn", "RacePedal", "BrakePedal", "Rev", "ControlBtn", "PauseBtn", "RadioBtn"}},
    {"driving by tilt",
     {"pref set LevelMode int 0", "pref set ControlIndex int 2", "load GamePlay", "seconds 1"},
     {"TiltBrake", "HornBtn", "RacePedal", "Rev", "ControlBtn", "PauseBtn", "RadioBtn"}},
    {"incoming call",
     then(kGamePlay, {"seconds 15"}),
     {"AcceptCallBtn", "DeclineCallBtn", "RadioBtn", "ControlBtn", "PauseBtn"}},
    {"taxi doors",
     then(kGamePlay,
          {"seconds 15", "click AcceptCallBtn", "seconds 1", "place TaxiClassic at MyArrow.target", "seconds 9"}),
     {"OpenDoorParkBtn"}},
    {"pause",
     then(kGamePlay, {"call CanavasMannager.PauseBtnFunction", "seconds 1"}),
     {"ResumeBtn", "SettingBtn", "PauseRestartBtn", "PauseMainMenuBtn", "FreeCoinsBtn"}},
    {"game-play settings",
     then(kGamePlay, {"call CanavasMannager.PauseBtnFunction", "seconds 1", "click SettingBtn", "seconds 1"}),
     {"UIBtn", "SteeringBtn", "TiltBtn", "RecentreBtn", "HighQualityBtn", "BalancedQualityBtn", "BatterySaverBtn",
      "BackSettingBtn"}},
    {"free coins offer",
     then(kGamePlay, {"call CanavasMannager.PauseBtnFunction", "seconds 1", "click FreeCoinsBtn", "seconds 1"}),
     {"GetFreeCoinPannelWatchBtn", "GetFreeCoinPannelCloseBtn"}},
    {"trip complete",
     then(kGamePlay, {"call CanavasMannager.CompleteAfterAdShowFun", "seconds 1"}),
     {"NextBtn", "CompleteMainMenuBtn"}},
    {"game over, the clock run out",
     then(kGamePlay, {"seconds 15", "click AcceptCallBtn", "seconds 200"}),
     {"ExteraTimeBtn", "FailRestartBtn", "FailMainMenuBtn"}},
    {"extra time offer",
     then(kGamePlay, {"call CanavasMannager.GameOverAfterAdShowFun", "seconds 1",
                      "call CanavasMannager.GetExteraTimeShowPannel", "seconds 1"}),
     {"GetExteraTimePannelWatchBtn", "GetExteraTimePannelCloseBtn"}},
    {"vehicle store", {"load VehicleStore", "seconds 1"}, {"BackBtn", "NextBtn", "PlayBtn"}},
    {"level list",
     {"load LevelSelect", "seconds 1"},
     {"BackBtn", "LevelBtn1", "LevelBtn2", "LevelBtn3", "LevelBtn4", "LevelBtn5"}},
    {"level", {"load Level1", "seconds 1"}, {"PauseBtn", "LeftBtn", "RightBtn", "RacePedal", "BrakePedal", "Rev"}},
    {"level paused",
     {"load Level1", "seconds 1", "call GameManager.pause", "seconds 1"},
     {"ResumeBtn", "PauseRetryBtn", "PauseLevelsBtn", "PauseMenuBtn"}},
    {"level won",
     {"load Level1", "seconds 1", "call GameManager.windelay", "seconds 1"},
     {"WinNextBtn", "WinRetryBtn", "WinLevelsBtn", "WinMenuBtn"}},
    {"level failed",
     {"load Level1", "seconds 1", "call GameManager.Level_fail", "seconds 1"},
     {"FailRetryBtn", "FailLevelsBtn", "FailMenuBtn"}},
    {"full-screen ad",
     {"net lan", "ads user wait", "load MainMenu", "seconds 1", "click FreeCoinsBtn", "click WatchVideoBtn",
      "seconds 2"},
     {"ad close"}},
};

TEST_F(ScreenLayout, EveryButtonFitsAThumbOnAPhoneHeldSideways) {
  const float kSmallest = 44, kApart = 8;  // CSS pixels on a screen 390 high
  for (const TapScreen& row : kTapScreens) {
    SCOPED_TRACE(row.name);
    // Set before the steps, so the row's scene is loaded at the phone's size.
    play({"screen 844 390"});
    for (const std::string& line : row.reach) {
      Json answer = run(line);
      // A step that fails ends the whole test, later rows included, because the buttons after it
      // would be sought on the wrong screen. A missing button below is only noted and skipped.
      ASSERT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    }
    std::vector<std::pair<std::string, Rect>> placed;
    for (const std::string& name : row.buttons) {
      // The ad's close button is asked for with a command of its own, and its rectangle comes back
      // under "close" instead of "rect".
      Json l = run(name == "ad close" ? "adcard" : "layout " + name);
      EXPECT_TRUE(l.value("shown", false)) << name << " is not on screen: " << l.dump();
      if (!l.value("shown", false)) continue;
      const Json& r = name == "ad close" ? l["close"] : l["rect"];
      // The scale comes from the height alone. If the canvas is 720 units high, a unit is 390 /
      // 720 = 0.54 pixels, so 44 pixels need a button of about 81.3 units.
      float px = 390 / l["canvas"][1].get<float>();  // CSS pixels per canvas unit
      Rect inPixels{r[0].get<float>() * px, r[1].get<float>() * px, r[2].get<float>() * px, r[3].get<float>() * px};
      EXPECT_GE(std::min(inPixels.w, inPixels.h), kSmallest - 0.01f) << name;
      placed.push_back({name, inPixels});
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        const Rect &a = placed[i].second, &b = placed[j].second;
        // The gap between the two along x, negative when they overlap there. With a from 0 to 50
        // and b from 60 to 110 the two candidates are 10 and -110, so the gap is 10.
        float across = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
        float upDown = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
        // Clearance along one axis is enough: neighbours in a row overlap in height but pass by
        // their gap across. A diagonal pair 7 apart both ways fails, though its corners are 9.9
        // apart. The 0.01 allows for float rounding.
        EXPECT_GE(std::max(across, upDown), kApart - 0.01f) << placed[i].first << " and " << placed[j].first;
      }
  }
}

TEST_F(ScreenLayout, TheNextLabelIsAsWideAsItsText) {
  loadGamePlay();
  play({"call CanavasMannager.CompleteAfterAdShowFun", "seconds 1"});
  for (const Screen& s : kScreens) {
    screen(s);
    Json label = run("layout NextBtn NextBtnLabel");
    ASSERT_TRUE(label.value("shown", false));
    // A width of zero would make the next comparison pass for a label of whatever size, so the
    // text must first be seen to have a real width.
    EXPECT_GT(label["textWidth"].get<float>(), 40.0f) << "the text is measured";
    EXPECT_GE(label["rect"][2].get<float>(), label["textWidth"].get<float>()) << s.name;
    Rect button = rect("NextBtn"), text{label["rect"][0], label["rect"][1], label["rect"][2], label["rect"][3]};
    // Only left and right are compared; the label's height is not tested here.
    EXPECT_TRUE(text.x >= button.x && text.x + text.w <= button.x + button.w) << "the label stays on its plate";
  }
}

TEST_F(ScreenLayout, ARingingCallGoesWithTheHudAtGameOver) {
  loadGamePlay();
  // With the 1.5 seconds of loadGamePlay the call is ringing 15.5 seconds after the load. The
  // assertion below keeps the test from passing with no call at all.
  play({"seconds 14"});
  ASSERT_TRUE(active("CallingPessangerPannel"));
  play({"call CanavasMannager.GameOverFunction", "frames 1"});
  EXPECT_TRUE(active("CallingPessangerPannel")) << "the call itself is left as it was";
  // The panel's active flag and its being on screen are separate answers, and this test needs
  // both: the flag stays true while the panel is no longer drawn.
  EXPECT_FALSE(shown("CallingPessangerPannel")) << "but it is not over the game-over camera";
}

TEST_F(ScreenLayout, TheWayToTheStopAndTheParkingPerCentOnlyInTheBay) {
  loadGamePlay();
  play({"seconds 14", "click AcceptCallBtn", "seconds 1"});
  EXPECT_FALSE(active("ParkingReadout")) << "not on the way to the stop";
  EXPECT_TRUE(active("DistanceLabel"));
  EXPECT_NE(text("DistanceText").find(" m"), std::string::npos);
  // The guide line lies on the road, its width and colour as ever.
  Json line = get("GuideLine");
  EXPECT_TRUE(line["lineEnabled"].get<bool>());
  EXPECT_EQ(line["lineAlignment"], "ground");
  EXPECT_FLOAT_EQ(line["lineWidth"].get<float>(), 10);
  // The second colour component is 235 / 255, compared with a small tolerance because it is a
  // float.
  EXPECT_NEAR(line["lineColor"][1].get<float>(), 0.92156863f, 1e-6f);
  // The minimap shows the taxi, the stop and the route to it.
  Json map = get("MiniMap");
  // A straight line needs just two points, so more than two shows that the route bends.
  EXPECT_GT(map["mapRoute"].get<int>(), 2) << "the route along the streets, not a straight line";
  std::vector<std::string> marks;
  for (const Json& m : map["mapMarks"]) marks.push_back(m["sprite"]);
  EXPECT_NE(std::find(marks.begin(), marks.end(), "ui/map_goal"), marks.end());
  EXPECT_NE(std::find(marks.begin(), marks.end(), "ui/map_taxi"), marks.end());
  // Putting the taxi at the arrow's target stands in for the drive there. The readout must be up 2
  // seconds later and gone after 6 more.
  play({"place TaxiClassic at MyArrow.target", "seconds 2"});
  EXPECT_TRUE(active("ParkingReadout"));
  EXPECT_TRUE(shown("ParkingReadout"));
  play({"seconds 6"});  // the bay is full: the doors panel takes over
  EXPECT_FALSE(active("ParkingReadout"));
}

TEST_F(ScreenLayout, TheGarageShowsTheWornColourAsOwnedAndTheOfferCloses) {
  // The coins are set before the garage loads, so they are there when the colour is bought below.
  play({"pref set TotalCoins int 1000", "load Garage", "seconds 1", "click ColorBtn", "frames 1"});
  EXPECT_FALSE(active("ColorLock0")) << "the colour every taxi comes in is not for sale";
  EXPECT_TRUE(active("ColorSlotWorn0"));
  EXPECT_TRUE(active("ColorLock1"));
  // The lock is clicked before the slot under it. Afterwards the lock must be gone and the worn
  // mark must have moved from slot 0 to slot 1.
  play({"click ColorLock1", "click ColorSlot1", "click ColorBtn", "frames 1"});
  EXPECT_TRUE(active("ColorSlotWorn1"));
  EXPECT_FALSE(active("ColorSlotWorn0"));
  EXPECT_FALSE(active("ColorLock1"));

  play({"click FreeCoinsBtn", "seconds 1"});
  ASSERT_TRUE(active("GetFreeCoinsPannel"));
  for (const Screen& s : kScreens) {
    screen(s);
    // rect() also fails a panel that is not shown, so this demands that the offer and the paint
    // panel are on screen together, side by side.
    EXPECT_FALSE(rect("GetFreeCoinsPannel").meets(rect("ColorChangePannel"))) << s.name;
  }
  play({"click CloseFreeCoinsBtn"});
  EXPECT_FALSE(active("GetFreeCoinsPannel"));
}

}  // namespace
