// Interstitial and app-open ads as the screens rely on them: every request ends in
// exactly one continuation (the kind's step, or the main menu), whatever the network
// does, with the log lines of each path in their order; the ad-break overlay covers the
// current screen for 1.2 s and goes when the ad is over; a scene change during the
// pause does not cancel the show.
#include <algorithm>

#include "AdsSession.h"

using namespace ads_testing;
using curbside::Json;
using Lines = std::vector<std::string>;

namespace {

// The expected journals are compared as literal text, so takeJournal() has to spell every response
// id as sim-N. A running number left in the line would make the result depend on how many ads were
// loaded before.
const std::string kLoadedInterstitial = "I Interstitial ad loaded with response : response sim-N from sim.HouseAdapter";
const std::string kLoadedAppOpen = "I App open ad loaded with response : response sim-N from sim.HouseAdapter";

// Lets a row put its own lines around the block that shownAndClosed() returns. The parts are
// appended in the order given, and an empty part adds nothing.
Lines join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Matches whole lines only. It serves the tests that care how often one line occurs and not about
// the rest of the journal.
long count(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

// One path through a request: lines before it, 0.25 s after it (before the load
// answers), 2.5 s after it (while the ad may be on screen), and the journal it writes.
struct FlowCase {
  // Becomes the suffix of the gtest name, so it must be unique within its table and hold only
  // letters, digits or underscores.
  const char* name;
  Lines before, during, later;
  // The whole journal, compared by equality: an extra line, a missing line or a swapped pair fails
  // the row.
  Lines expected;
  // Read by the interstitial test only. The app-open rows leave it false, even the one that is
  // offline at the request, because a scene switch waits for the end of the frame.
  bool atOnce = false;  // continues inside the request itself
};

// gtest finds this through the argument's namespace, so it has to stay beside FlowCase. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class InterstitialPaths : public AdsSession, public ::testing::WithParamInterface<FlowCase> {};

// The rows copy kLoadedInterstitial while static objects are being initialised, so that string
// must stay defined above them. In the expected lines, "> after ad" marks the continuation. Its
// place matters: NotShowable continues before its error line is logged, while LoadError and
// FailsToOpen log the error first.
const FlowCase kInterstitialCases[] = {
    {"OfflineAtTheRequest", {"net none"}, {}, {}, {"> after ad"}, true},
    {"LoadError",
     {"ads load error no-fill"},
     {},
     {},
     {"I Loading interstitial ad.", "E Interstitial ad failed to load an ad with error : No fill.", "> after ad"}},
    {"EmptyLoadAnswer",
     {"ads load empty"},
     {},
     {},
     {"I Loading interstitial ad.", "E Unexpected error: Interstitial load event fired with null ad and null error.",
      "> after ad"}},
    {"OfflineAtTheShow", {}, {"net none"}, {}, {"I Loading interstitial ad.", kLoadedInterstitial, "> after ad"}},
    {"NotShowable",
     {"ads show not-ready"},
     {},
     {},
     {"I Loading interstitial ad.", kLoadedInterstitial, "> after ad", "E Interstitial ad is not ready yet."}},
    {"WatchedToTheEnd",
     {},
     {},
     {},
     join({{"I Loading interstitial ad.", kLoadedInterstitial},
           shownAndClosed("Interstitial ad", "Showing interstitial ad."),
           {"> after ad"}})},
    {"ClosedAtOnce",
     {"ads user close"},
     {},
     {},
     join({{"I Loading interstitial ad.", kLoadedInterstitial},
           shownAndClosed("Interstitial ad", "Showing interstitial ad."),
           {"> after ad"}})},
    {"ClickedThenClosed",
     {"ads user wait"},
     {},
     {"ads user click", "frames 2", "ads user close"},
     {"I Loading interstitial ad.", kLoadedInterstitial, "I Showing interstitial ad.",
      "I Interstitial ad full screen content opened.", "I Interstitial ad recorded an impression.",
      "I Interstitial ad paid 1500 USD.", "I Interstitial ad was clicked.",
      "I Interstitial ad full screen content closed.", "> after ad"}},
    {"FailsToOpen",
     {"ads show fail"},
     {},
     {},
     {"I Loading interstitial ad.", kLoadedInterstitial, "I Showing interstitial ad.",
      "E Interstitial ad failed to open full screen content with error : Internal error.", "> after ad"}},
};

}  // namespace

TEST_P(InterstitialPaths, EndInExactlyOneContinuationWithTheirLogLines) {
  const FlowCase& c = GetParam();
  startOnTheStandInScreen();
  for (const auto& line : c.before) play({line});
  play({"pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial"});
  // No time has been played since the call, so a continuation that waited for even one frame would
  // still count 0 here.
  if (c.atOnce) {
    EXPECT_EQ(standInContinuations(), 1) << "before the request returned";
  }
  play({"seconds 0.25"});
  // The request is already out at this point. OfflineAtTheShow drops the network here and still
  // expects the loaded line, so the loss may stop the show but not the load.
  for (const auto& line : c.during) play({line});
  play({"seconds 2.25"});
  for (const auto& line : c.later) play({line});
  // Runs well past the end of the slowest row, ClickedThenClosed, whose user closes the ad only in
  // the later step. A second, late continuation would also turn up in this stretch.
  play({"seconds 5"});
  EXPECT_EQ(takeJournal(), c.expected);
  EXPECT_EQ(standInContinuations(), 1);
  EXPECT_EQ(overlaysOnScreen(), 0);
  // Taking the overlay off the screen is not enough. The manager must also drop its own reference
  // to it.
  EXPECT_TRUE(managerFields()["AdBreakPanel"].is_null());
}

INSTANTIATE_TEST_SUITE_P(EachPath, InterstitialPaths, ::testing::ValuesIn(kInterstitialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The checks fall at 0.6, 1.6, 1.9 and 3.9 s after the request. With a load that answers at about
// 0.5 s and a break of 1.2 s, the ad is due at about 1.7 s, so the second check is just before it
// and the third just after.
TEST_F(AdsSession, TheAdBreakCoversTheCurrentScreenFor1_2SecondsBeforeTheAd) {
  startOnTheStandInScreen();
  play({"pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial", "seconds 0.6"});
  Json panel = run("get MyAdmobAds_Manager.AdBreakPanel");
  // Stops the test here if the lookup failed, since the reply would then lack the fields read
  // below.
  ASSERT_TRUE(panel["ok"].get<bool>()) << panel.dump();
  EXPECT_EQ(panel["activeInHierarchy"], true);
  EXPECT_TRUE(panel["parent"].is_null()) << "a root of the current scene, not of the manager";
  EXPECT_EQ(overlaysOnScreen(), 1);
  play({"seconds 1.0"});
  EXPECT_EQ(fullscreen(), "none") << "still in the ad break";
  // The break leaves game time running at normal speed.
  EXPECT_EQ(e->clock().timeScale, 1.0f);
  play({"seconds 0.3"});
  EXPECT_EQ(fullscreen(), "interstitial");
  EXPECT_EQ(overlaysOnScreen(), 1) << "the overlay stays under the ad";
  play({"seconds 2"});
  EXPECT_EQ(overlaysOnScreen(), 0);
  EXPECT_EQ(standInContinuations(), 1);
}

TEST_F(AdsSession, ASceneChangeDuringTheAdBreakDoesNotCancelTheShow) {
  startOnTheStandInScreen();
  play({"pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial", "seconds 0.6", "load Other"});
  EXPECT_EQ(overlaysOnScreen(), 0) << "the overlay belonged to the scene that went";
  // Brings the time since the request to 1.9 s, past the end of the break, although the scene that
  // carried the overlay was replaced at 0.6 s.
  play({"seconds 1.3"});
  EXPECT_EQ(fullscreen(), "interstitial");
  play({"seconds 2"});
  Lines lines = takeJournal();
  EXPECT_EQ(count(lines, "I Interstitial ad full screen content closed."), 1);
  // The step is still logged once; only its receiver is missing, which the next check confirms.
  EXPECT_EQ(count(lines, "> after ad"), 1);
  EXPECT_EQ(standInContinuations(), 0) << "its screen has gone: the call reaches nobody";

  // The same change of scene for the app-open ad, whose continuation is a scene load and so needs
  // no surviving screen. It must reach MainMenu even from the scene loaded in mid-break.
  play({"call MyAdmobAds_Manager.RequestAppOpenAd", "seconds 0.6", "load StandIn", "seconds 1.3"});
  EXPECT_EQ(fullscreen(), "appopen");
  play({"seconds 2"});
  EXPECT_EQ(mainMenuLoads, 1);
  EXPECT_EQ(e->activeSceneName(), "MainMenu");
}

TEST_F(AdsSession, KindsWithoutARowShowTheAdAndContinueNothing) {
  startOnTheStandInScreen();
  // One negative kind, the first number after kind 4, and one far beyond it. None may be mapped to
  // a neighbouring kind or stop the ad from closing properly.
  for (int kind : {-1, 5, 99}) {
    SCOPED_TRACE(kind);
    play({"pref set InterstialAdType int " + std::to_string(kind), "call MyAdmobAds_Manager.RequestInterstitial",
          "seconds 4"});
    // Taking the journal also has to empty it, as the count of one close is expected anew for each
    // kind.
    Lines lines = takeJournal();
    EXPECT_EQ(count(lines, "I Interstitial ad full screen content closed."), 1);
    EXPECT_EQ(count(lines, "> after ad"), 0);
    EXPECT_EQ(overlaysOnScreen(), 0);
  }
  EXPECT_EQ(standInContinuations(), 0);
}

TEST_F(AdsSession, TheNextRequestDestroysTheHeldInterstitialFirst) {
  startOnTheStandInScreen();
  play({"pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial", "seconds 4"});
  EXPECT_TRUE(managerFields()["_interstitialAd"].get<bool>()) << "held after its close";
  journal.clear();
  // No seconds are played after the call, so both lines must be written inside it, and the old ad
  // must go before the new load starts.
  play({"call MyAdmobAds_Manager.RequestInterstitial"});
  EXPECT_EQ(takeJournal(), (Lines{"I Destroying interstitial ad.", "I Loading interstitial ad."}));
  play({"seconds 4"});
  // The first request gave one continuation and this one adds the second, so destroying the held
  // ad neither repeats the old step nor swallows the new one.
  EXPECT_EQ(standInContinuations(), 2);
}

// A double tap: the second request lets the first ad go during its ad break. There is
// never more than one overlay, none stays, and each request still continues once.
TEST_F(AdsSession, ASecondRequestDuringTheAdBreakLeavesOneOverlayAndOneContinuationEach) {
  startOnTheStandInScreen();
  // The word sets how the second load answers. With ok both requests load an ad; with the error
  // the second one ends at its load, and the first still owes its own continuation. The script
  // starts with "ads load ok" so that the first request always loads.
  for (const char* second : {"ads load ok", "ads load error no-fill"}) {
    SCOPED_TRACE(second);
    play({"ads load ok", "pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial",
          "seconds 0.6", second, "call MyAdmobAds_Manager.RequestInterstitial"});
    // Steps through 480 single frames because two overlays might coexist for one frame only, which
    // a check at the end would miss. The ASSERT leaves at the first bad frame instead of reporting
    // hundreds.
    for (int frame = 0; frame < 8 * 60; ++frame) {
      play({"frames 1"});
      ASSERT_LE(overlaysOnScreen(), 1) << "frame " << frame;
    }
    EXPECT_EQ(overlaysOnScreen(), 0);
    EXPECT_EQ(count(takeJournal(), "> after ad"), 2);
  }
}

// ---- App-open ----

class AppOpenPaths : public AdsSession, public ::testing::WithParamInterface<FlowCase> {};

// These rows leave the later step empty, and the test below does not play it. The continuation
// here is the load of the main menu, written as "> MainMenu".
const FlowCase kAppOpenCases[] = {
    {"OfflineAtTheRequest", {"net none"}, {}, {}, {"> MainMenu"}},
    {"LoadError",
     {"ads load error no-fill"},
     {},
     {},
     {"I Loading app open ad.", "E App open ad failed to load an ad with error : No fill.", "> MainMenu"}},
    {"EmptyLoadAnswer",
     {"ads load empty"},
     {},
     {},
     {"I Loading app open ad.", "E Unexpected error: App open ad load event fired with  null ad and null error.",
      "> MainMenu"}},
    {"OfflineAtTheShow", {}, {"net none"}, {}, {"I Loading app open ad.", kLoadedAppOpen, "> MainMenu"}},
    // The scene switch itself happens at the end of the frame, after the error line.
    {"NotShowable",
     {"ads show not-ready"},
     {},
     {},
     {"I Loading app open ad.", kLoadedAppOpen, "E App open ad is not ready yet.", "> MainMenu"}},
    {"WatchedToTheEnd",
     {},
     {},
     {},
     join({{"I Loading app open ad.", kLoadedAppOpen},
           shownAndClosed("App open ad", "Showing app open ad."),
           {"> MainMenu"}})},
    {"FailsToOpen",
     {"ads show fail"},
     {},
     {},
     {"I Loading app open ad.", kLoadedAppOpen, "I Showing app open ad.",
      "E App open ad failed to open full screen content with error : Internal error.", "> MainMenu"}},
};

TEST_P(AppOpenPaths, EndInExactlyOneLoadOfTheMainMenu) {
  const FlowCase& c = GetParam();
  startOnTheStandInScreen();
  for (const auto& line : c.before) play({line});
  play({"call MyAdmobAds_Manager.RequestAppOpenAd", "seconds 0.25"});
  for (const auto& line : c.during) play({line});
  // Adds up to 7.5 s after the request, the same span as the interstitial paths.
  play({"seconds 7.25"});
  EXPECT_EQ(takeJournal(), c.expected);
  EXPECT_EQ(mainMenuLoads, 1);
  EXPECT_EQ(overlaysOnScreen(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPath, AppOpenPaths, ::testing::ValuesIn(kAppOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A held app-open ad is showable while the local time is strictly earlier than its
// load time plus 4 hours.
TEST_F(AdsSession, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
  startOnTheStandInScreen();
  struct Row {
    int secondsLater;
    const char* expected;
  };
  // The offsets are 14390 s and 14410 s around the limit of 14400 s. Ten seconds on each side
  // absorb the second or so that the script plays around the load. Starting at 23:00 puts the
  // limit past midnight, so comparing the time of day alone would fail.
  for (Row row :
       {Row{4 * 3600 - 10, "I Showing app open ad."}, Row{4 * 3600 + 10, "E App open ad is not ready yet."}}) {
    SCOPED_TRACE(row.secondsLater);
    // Loaded, but offline at its show: held and never shown.
    play({"date 2026-03-28 23:00:00", "call MyAdmobAds_Manager.RequestAppOpenAd", "seconds 0.25", "net none",
          "seconds 1", "net lan", "date +" + std::to_string(row.secondsLater)});
    // Drops the lines of the request, so that front() below is the first line of the direct show.
    journal.clear();
    // The offline show has already continued to the main menu, as did the previous row, so only
    // the increase counts.
    int before = mainMenuLoads;
    play({"call MyAdmobAds_Manager.ShowAppOpenAd", "seconds 4"});
    Lines lines = takeJournal();
    // front() on an empty vector is undefined behaviour, hence an ASSERT and not an EXPECT.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), row.expected);
    EXPECT_EQ(mainMenuLoads, before + 1);
  }
}
