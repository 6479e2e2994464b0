// The banners as the screens use them: the large banner is requested once, when the SDK
// has initialized, arrives hidden, and then follows the screens' show and hide calls
// while online; the game-play banner is never requested and so never shows.
#include "AdsSession.h"

using namespace ads_testing;
using Lines = std::vector<std::string>;

// Arrival and visibility are separate: the ad counts as loaded while still hidden, and its
// impression and payment are logged only when it is first shown. Repeated show or hide calls
// change nothing.
TEST_F(AdsSession, TheLargeBannerArrivesHiddenThenFollowsShowAndHide) {
  play({"load AdsTest", "seconds 1.5"});
  EXPECT_EQ(largeBanner(), "hidden");
  EXPECT_EQ(managerFields()["LargeBannerOnceLoaded"], true);
  journal.clear();
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "frames 2"});
  EXPECT_EQ(largeBanner(), "shown");
  EXPECT_EQ(takeJournal(), (Lines{"I Banner view recorded an impression.", "I Banner view paid 1500 USD."}));
  play({"call MyAdmobAds_Manager.HideLargeAdmobBanner", "call MyAdmobAds_Manager.HideLargeAdmobBanner"});
  EXPECT_EQ(largeBanner(), "hidden");
  // The same ad comes back on screen here, so no second impression or payment is logged.
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "call MyAdmobAds_Manager.ShowLargeAdmobBanner", "frames 2"});
  EXPECT_EQ(largeBanner(), "shown");
  EXPECT_EQ(takeJournal(), Lines{}) << "one impression per ad";
}

TEST_F(AdsSession, AFirstBannerAdThatArrivesWhileAPanelIsOpenStaysHiddenUntilTheNextShow) {
  // The pause of 0.7 seconds ends between two events: the initialization is done, but the banner's
  // ad is still on its way. The assertion below fails if the initialization takes longer than
  // that.
  play({"load AdsTest", "seconds 0.7"});
  ASSERT_EQ(managerFields()["_isInitialized"], "true");
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "seconds 1"});
  // The early show call had no ad to act on and is not kept for later.
  EXPECT_EQ(largeBanner(), "hidden");
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "frames 1"});
  EXPECT_EQ(largeBanner(), "shown");
}

TEST_F(AdsSession, OfflineTheBannerKeepsItsVisibility) {
  // Both the hide and the destroy call come while offline and are dropped, not queued. The banner
  // is still shown, and a hide call works again after the reconnection.
  play({"load AdsTest", "seconds 1.5", "call MyAdmobAds_Manager.ShowLargeAdmobBanner", "net none",
        "call MyAdmobAds_Manager.HideLargeAdmobBanner", "call MyAdmobAds_Manager.DestroyLargeBanner", "frames 1"});
  EXPECT_EQ(largeBanner(), "shown");
  play({"net carrier", "call MyAdmobAds_Manager.HideLargeAdmobBanner", "frames 1"});
  EXPECT_EQ(largeBanner(), "hidden");
}

TEST_F(AdsSession, AFailedFirstBannerLoadIsNeverRetried) {
  // The error must be set before the scene loads, because the only request follows the
  // initialization. Setting it back to ok afterwards means that a retry would succeed and be
  // noticed below.
  play({"ads banner error", "load AdsTest", "seconds 1.5", "ads banner ok"});
  Lines lines = takeJournal();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "E Banner view failed to load an ad with error : No fill.");
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "seconds 3", "call MyAdmobAds_Manager.HideLargeAdmobBanner"});
  EXPECT_EQ(takeJournal(), Lines{});
  EXPECT_EQ(largeBanner(), "none");
  EXPECT_EQ(managerFields()["LargeBannerOnceLoaded"], false);
}

TEST_F(AdsSession, OfflineWhenTheInitializationCompletesTheLargeBannerIsNeverRequested) {
  // The single frame lets the initialization start online; it then completes without a network.
  // Reachability is checked again at that moment, and the banner request skipped there is not made
  // up for later.
  play({"load AdsTest", "frames 1", "net none", "seconds 1", "net lan", "seconds 2"});
  Lines lines = takeJournal();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "I Ads SDK initialization complete.");
  // Unlike after a failed initialization, this call starts nothing, because the initialization did
  // complete.
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "seconds 1"});
  EXPECT_EQ(largeBanner(), "none");
  EXPECT_EQ(takeJournal(), Lines{});
}

TEST_F(AdsSession, TheGamePlayBannerDoesNothingInAnyFlow) {
  play({"load AdsTest"});
  // The 1.5 seconds that end the first pass carry the initialization to its end, so the second
  // pass makes the same calls against an initialized SDK.
  for (int step = 0; step < 2; ++step) {  // before and after the initialization
    play({"call MyAdmobAds_Manager.ShowGamePlayAdmobBanner", "call MyAdmobAds_Manager.HideGamePlayAdmobBanner",
          "call MyAdmobAds_Manager.DestroyGamePlayBanner", "seconds 1.5"});
  }
  EXPECT_EQ(run("ads")["banners"]["gameplay"], "none");
  EXPECT_EQ(managerFields()["gamePlaybannerView"], false);
  EXPECT_EQ(managerFields()["GamePlayBannerOnceLoaded"], false);
}

TEST_F(AdsSession, ADestroyedLargeBannerIsGoneForTheRestOfTheRun) {
  play({"load AdsTest", "seconds 1.5", "call MyAdmobAds_Manager.ShowLargeAdmobBanner",
        "call MyAdmobAds_Manager.DestroyLargeBanner", "frames 1"});
  EXPECT_EQ(largeBanner(), "none");
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "frames 1"});
  EXPECT_EQ(largeBanner(), "none");
  // The flag records that an ad once arrived, not that a view exists, so it cannot stand in for a
  // check of the view.
  EXPECT_EQ(managerFields()["LargeBannerOnceLoaded"], true) << "destroying a view keeps its flag";
}
