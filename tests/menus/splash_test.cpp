// The splash: the menu music starts on its first frame and plays on into the main menu;
// three seconds in, the app-open ad is asked for, and the main menu follows on every
// path the ad can take (shown and closed, a load error, not ready, offline).
#include <algorithm>

#include "MenuSession.h"
#include "menus/MyMusicGamePlayMannager.h"

using namespace menus_testing;

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(MenuSession, TheSplashStartsTheMenuMusicWhichPlaysOnIntoTheMainMenu) {
  play({"net none", "load Splash"});
  auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get();
  ASSERT_NE(audio, nullptr);
  Json music = get("MusicSource");
  EXPECT_EQ(music["clip"], audio->MainMenuClip->name);
  EXPECT_EQ(music["playing"], true);
  double started = audio->MyAudioMusicSouce.get()->startedAt();
  ASSERT_TRUE(reaches("MainMenu", 3.2f));
  EXPECT_EQ(MyMusicGamePlayMannager::MyMusicGP_Instance.get(), audio) << "the first audio manager stays";
  EXPECT_EQ(audio->MyAudioMusicSouce.get()->startedAt(), started) << "not restarted by the menu";
}

TEST_F(MenuSession, TheAppOpenAdIsAskedForThreeSecondsAfterTheSplashOpens) {
  play({"load Splash"});
  infoLines();
  play({"seconds 2.9"});
  EXPECT_FALSE(contains(infoLines(), "Loading app open ad."));
  play({"seconds 0.15"});
  EXPECT_TRUE(contains(infoLines(), "Loading app open ad."));
  EXPECT_EQ(scene(), "Splash") << "the splash waits for the ad";
}

// What the ad does, and the line that comes just before the main menu.
struct AppOpenPath {
  const char* name;
  std::vector<std::string> setup;
  std::string lastLine;    // "I ..." or "E ...", empty for none
  float menuAfter;         // seconds after the request by which the menu is up
  float stillSplashUntil;  // the splash is still up this long after the request
};

void PrintTo(const AppOpenPath& p, std::ostream* os) { *os << p.name; }

class AppOpenPaths : public MenuSession, public ::testing::WithParamInterface<AppOpenPath> {};

// Load 0.5 s, ad break 1.2 s, the ad on screen 1 s.
const AppOpenPath kAppOpenPaths[] = {
    {"ShownAndClosed", {}, "I App open ad full screen content closed.", 3.0f, 2.5f},
    {"LoadError", {"ads load error no-fill"}, "E App open ad failed to load an ad with error : No fill.", 0.7f, 0.4f},
    {"NotReady", {"ads show not-ready"}, "E App open ad is not ready yet.", 0.7f, 0.4f},
    {"Offline", {"net none"}, "", 0.1f, 0},
};

TEST_P(AppOpenPaths, LeadToTheMainMenu) {
  const AppOpenPath& p = GetParam();
  for (const auto& line : p.setup) play({line});
  play({"load Splash", "seconds 2.95"});
  logLines();
  ASSERT_EQ(scene(), "Splash");
  if (p.stillSplashUntil > 0) {
    play({"seconds " + std::to_string(p.stillSplashUntil)});
    EXPECT_EQ(scene(), "Splash");
  }
  EXPECT_TRUE(reaches("MainMenu", p.menuAfter - p.stillSplashUntil + 0.05f));
  std::vector<std::string> lines;
  Json log = logLines();
  for (auto& l : log["info"]) lines.push_back("I " + l.get<std::string>());
  for (auto& l : log["error"]) lines.push_back("E " + l.get<std::string>());
  if (p.lastLine.empty()) {
    EXPECT_FALSE(
        std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("App open") != std::string::npos; }));
  } else {
    EXPECT_TRUE(contains(lines, p.lastLine)) << p.lastLine;
  }
  play({"seconds 5"});
  EXPECT_EQ(scene(), "MainMenu") << "the main menu is loaded once and stays";
}

INSTANTIATE_TEST_SUITE_P(EveryPath, AppOpenPaths, ::testing::ValuesIn(kAppOpenPaths),
                         [](const auto& info) { return std::string(info.param.name); });
