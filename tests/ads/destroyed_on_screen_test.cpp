// A full-screen ad destroyed while it is on screen (by a newer request, or by hand) hears
// no close event. Its overlay must still go, and its format's continuation run once, so
// the player is never left behind a full-screen overlay that takes every tap.
#include "AdsSession.h"

using namespace ads_testing;

namespace {

struct DestroyedOnScreen {
  const char* name;
  const char* setUp;    // what the screen asked for before
  const char* request;  // the request that puts an ad on screen
  const char* destroy;  // what lets it go while the user still looks at it
  int continuations;    // of the stand-in screen, in the end
  int mainMenuLoads;
};

void PrintTo(const DestroyedOnScreen& c, std::ostream* os) { *os << c.name; }

const DestroyedOnScreen kCases[] = {
    {"RewardedThenARequestWhoseLoadFails", "pref set RewardedVideoType int 1",
     "call MyAdmobAds_Manager.RequestRewardedVideo", "call MyAdmobAds_Manager.RequestRewardedVideo", 0, 0},
    {"RewardedByHand", "pref set RewardedVideoType int 1", "call MyAdmobAds_Manager.RequestRewardedVideo",
     "call MyAdmobAds_Manager.RewardBasedDestroyAd", 0, 0},
    // The interstitial's continuation runs once for the destroyed ad, once for the failed load.
    {"InterstitialThenARequestWhoseLoadFails", "pref set InterstialAdType int 4",
     "call MyAdmobAds_Manager.RequestInterstitial", "call MyAdmobAds_Manager.RequestInterstitial", 2, 0},
    {"InterstitialByHand", "pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial",
     "call MyAdmobAds_Manager.DestroyAdInterstitial", 1, 0},
    {"AppOpenThenARequestWhoseLoadFails", "pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestAppOpenAd",
     "call MyAdmobAds_Manager.RequestAppOpenAd", 0, 2},
    {"AppOpenByHand", "pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestAppOpenAd",
     "call MyAdmobAds_Manager.DestroyAppOpenAd", 0, 1},
};

class DestroyedAds : public AdsSession, public ::testing::WithParamInterface<DestroyedOnScreen> {};

TEST_P(DestroyedAds, TakeTheirOverlayAndContinueOnce) {
  const DestroyedOnScreen& c = GetParam();
  startOnTheStandInScreen();
  mainMenuLoads = 0;
  play({c.setUp, "ads user wait", c.request, "seconds 3"});
  ASSERT_NE(fullscreen(), "none") << "the ad waits on screen";
  ASSERT_EQ(overlaysOnScreen(), 1);
  play({"ads load error no-fill", c.destroy, "seconds 3"});
  EXPECT_EQ(fullscreen(), "none");
  EXPECT_EQ(overlaysOnScreen(), 0);
  EXPECT_EQ(standInContinuations(), c.continuations);
  EXPECT_EQ(mainMenuLoads, c.mainMenuLoads);
  // The destroyed ad's answer, if the user gives one now, changes nothing.
  play({"ads user close", "seconds 3"});
  EXPECT_EQ(overlaysOnScreen(), 0);
  EXPECT_EQ(standInContinuations(), c.continuations);
  EXPECT_EQ(mainMenuLoads, c.mainMenuLoads);
}

INSTANTIATE_TEST_SUITE_P(EachFormat, DestroyedAds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DestroyedOnScreen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
