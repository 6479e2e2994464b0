// Rewarded ads as the screens rely on them: a reward is granted at most once per
// request and only when the player watched to the end; every failure grants nothing
// and continues nothing; the kind is read when the reward is earned.
#include <algorithm>

#include "AdsSession.h"

using namespace ads_testing;
using Lines = std::vector<std::string>;

namespace {

const std::string kLoaded = "I Rewarded ad loaded with response : response sim-N from sim.HouseAdapter";
// The four lines shared by the rows in which the ad really opens. FailsToOpen writes out its own
// "Showing" line because nothing after it happens there. Like kLoaded, this must stay above
// kCases, which copies it during static initialisation.
const Lines kOnScreen = {"I Showing rewarded ad.", "I Rewarded ad full screen content opened.",
                         "I Rewarded ad recorded an impression.", "I Rewarded ad paid 1500 USD."};

Lines join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Unlike the other ad kinds, a failed rewarded request must not continue the screen, so the
// outcome fits in one flag beside the journal.
struct RewardCase {
  const char* name;
  Lines before, during, later;  // before the request, 0.25 s and 2.5 s after it
  Lines expected;
  // Decides two checks at once: true means 500 coins and one continuation, false means zero of
  // both.
  bool granted;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedPaths : public AdsSession, public ::testing::WithParamInterface<RewardCase> {};

// In the granting rows "> reward" comes before the log line about the grant, and both come before
// the close. The 2.5 gems row expects the same 500 coins as the default 1 coins, because the
// amount paid depends on the game's kind and not on the network's reward.
const RewardCase kCases[] = {
    {"OfflineAtThePress", {"net none"}, {}, {}, {}, false},
    {"LoadError",
     {"ads load error network-error"},
     {},
     {},
     {"I Loading rewarded ad.", "E Rewarded ad failed to load an ad with error : Network error."},
     false},
    {"EmptyLoadAnswer",
     {"ads load empty"},
     {},
     {},
     {"I Loading rewarded ad.", "E Unexpected error: Rewarded load event fired with null ad and null error."},
     false},
    {"OfflineAtTheShow", {}, {"net none"}, {}, {"I Loading rewarded ad.", kLoaded}, false},
    {"NotShowable",
     {"ads show not-ready"},
     {},
     {},
     {"I Loading rewarded ad.", kLoaded, "E Rewarded ad is not ready yet."},
     false},
    {"FailsToOpen",
     {"ads show fail"},
     {},
     {},
     {"I Loading rewarded ad.", kLoaded, "I Showing rewarded ad.",
      "E Rewarded ad failed to open full screen content with error : Internal error."},
     false},
    {"ClosedBeforeTheEnd",
     {"ads user close"},
     {},
     {},
     join({{"I Loading rewarded ad.", kLoaded}, kOnScreen, {"I Rewarded ad full screen content closed."}}),
     false},
    {"WatchedToTheEnd",
     {},
     {},
     {},
     join({{"I Loading rewarded ad.", kLoaded},
           kOnScreen,
           {"> reward", "I Rewarded ad granted a reward: 1 coins", "I Rewarded ad full screen content closed."}}),
     true},
    {"TheNetworksOwnRewardChangesNothing",
     {"ads reward 2.5 gems"},
     {},
     {},
     join({{"I Loading rewarded ad.", kLoaded},
           kOnScreen,
           {"> reward", "I Rewarded ad granted a reward: 2.5 gems", "I Rewarded ad full screen content closed."}}),
     true},
    {"WaitedThenWatched",
     {"ads user wait"},
     {},
     {"ads user watch"},
     join({{"I Loading rewarded ad.", kLoaded},
           kOnScreen,
           {"> reward", "I Rewarded ad granted a reward: 1 coins", "I Rewarded ad full screen content closed."}}),
     true},
};

}  // namespace

TEST_P(RewardedPaths, GrantOnlyWhenWatchedAndAtMostOnce) {
  const RewardCase& c = GetParam();
  startOnTheStandInScreen();
  for (const auto& line : c.before) play({line});
  // Kind 0 pays 500 coins and continues the screen, so both effects can be measured.
  play({"pref set RewardedVideoType int 0", "call MyAdmobAds_Manager.RequestRewardedVideo", "seconds 0.25"});
  for (const auto& line : c.during) play({line});
  play({"seconds 2.25"});
  for (const auto& line : c.later) play({line});
  play({"seconds 5"});
  EXPECT_EQ(takeJournal(), c.expected);
  // A reward granted twice would show up here as 1000 coins.
  EXPECT_EQ(coins(), c.granted ? 500 : 0);
  EXPECT_EQ(standInContinuations(), c.granted ? 1 : 0);
  EXPECT_EQ(overlaysOnScreen(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPath, RewardedPaths, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starting from 1000 coins separates the two orders: a screen continued before the write would
// have seen 1000, while after it the figure is 1000 + 500 = 1500.
TEST_F(AdsSession, CoinsAreWrittenBeforeTheScreenContinues) {
  startOnTheStandInScreen();
  play({"pref set TotalCoins int 1000", "pref set RewardedVideoType int 0",
        "call MyAdmobAds_Manager.RequestRewardedVideo", "seconds 4"});
  EXPECT_EQ(coins(), 1500);
  EXPECT_EQ(StandInScreen::instance->CoinsSeen, 1500);
}

// The kind changes from 1 to 0 one second after the request, while the ad has yet to be watched to
// its end. The 500 coins are what kind 0 pays, so the value read at the end decides.
TEST_F(AdsSession, TheKindIsReadWhenTheRewardIsEarnedNotWhenItIsAskedFor) {
  startOnTheStandInScreen();
  play({"pref set RewardedVideoType int 1", "call MyAdmobAds_Manager.RequestRewardedVideo", "seconds 1",
        "pref set RewardedVideoType int 0", "seconds 3"});
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(standInContinuations(), 1);
}

TEST_F(AdsSession, RewardKindsWithoutARowGrantNothing) {
  startOnTheStandInScreen();
  for (int kind : {-1, 6, 42}) {
    SCOPED_TRACE(kind);
    play({"pref set RewardedVideoType int " + std::to_string(kind), "call MyAdmobAds_Manager.RequestRewardedVideo",
          "seconds 4"});
    Lines lines = takeJournal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "I Rewarded ad full screen content closed."), 1);
    // This line reports what the network granted, so it appears even for an unknown kind. The
    // missing "> reward" shows that the game itself did nothing with it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "I Rewarded ad granted a reward: 1 coins"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "> reward"), 0);
  }
  // Checked once after the loop, as the totals cover all three kinds together.
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(standInContinuations(), 0);
}

TEST_F(AdsSession, TheNextRequestDestroysTheHeldRewardedAdFirst) {
  startOnTheStandInScreen();
  play({"pref set RewardedVideoType int 1", "call MyAdmobAds_Manager.RequestRewardedVideo", "seconds 4"});
  EXPECT_TRUE(managerFields()["_rewardedAd"].get<bool>()) << "held after its close";
  journal.clear();
  // Only the call itself is played, so the held ad has to be destroyed at once and ahead of the
  // new load, not when the answer arrives.
  play({"call MyAdmobAds_Manager.RequestRewardedVideo"});
  EXPECT_EQ(takeJournal(), (Lines{"I Destroying rewarded ad.", "I Loading rewarded ad."}));
}

// A double tap on a watch button: two ad breaks in a row leave one overlay at a time
// and none at the end, and the player is paid at most once per request.
TEST_F(AdsSession, ASecondRewardedRequestDuringTheAdBreakLeavesNoOverlayBehind) {
  // At 0.6 s the first ad has loaded and its break is running, so the second request arrives while
  // an overlay is up.
  startOnTheStandInScreen();
  play({"pref set RewardedVideoType int 0", "call MyAdmobAds_Manager.RequestRewardedVideo", "seconds 0.6",
        "call MyAdmobAds_Manager.RequestRewardedVideo"});
  // Checks after each single frame, so that an overlap of the two breaks cannot slip between two
  // checks.
  for (int frame = 0; frame < 8 * 60; ++frame) {
    play({"frames 1"});
    ASSERT_LE(overlaysOnScreen(), 1) << "frame " << frame;
  }
  EXPECT_EQ(overlaysOnScreen(), 0);
  // An upper bound of two payments of 500. The test leaves open whether the interrupted first
  // request still pays, but rules out a third payment.
  EXPECT_LE(coins(), 1000);
  EXPECT_EQ(fullscreen(), "none");
}
