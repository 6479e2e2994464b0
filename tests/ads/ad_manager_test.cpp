// The ad manager's core as a player's session meets it: one manager for the whole run,
// the SDK set up on its first frame, the initialization with its three states, the
// offline start-up, the configuration file and the clean-up at quit.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AdsSession.h"
#include "scenes/managers/AdManagerPiece.h"

using namespace ads_testing;
using curbside::Json;
using Lines = std::vector<std::string>;

namespace {

// The whole journal of an online start, from the manager's first frame to the hidden arrival of
// the large banner. Tests compare it as a complete list, so one more log line or a changed order
// fails them. Response ids are spelled "sim-N" because takeJournal() rewrites them before the
// comparison.
const Lines kInitialized = {
    "I Ads SDK initialization started.",
    "I Adapter sim.HouseAdapter is Ready",
    "I Adapter sim.PartnerAdapter is Ready",
    "I Ads SDK initialization complete.",
    "I Creating banner view.",
    "I Banner view created.",
    "I Loading banner ad.",
    "I Banner view loaded an ad with response : response sim-N from sim.HouseAdapter",
};

}  // namespace

// Loading AdsTest twice builds a second manager while the first is still alive, because the first
// outlives its scene. The test tells them apart by address, by the number left and by the state
// the survivor kept.
TEST_F(AdsSession, OneManagerServesTheWholeRunAndADuplicateRemovesItself) {
  play({"load AdsTest", "seconds 1.5"});
  EXPECT_EQ(e->system().sleepTimeout, -1);
  EXPECT_EQ(takeJournal(), kInitialized);
  MyAdmobAds_Manager* first = MyAdmobAds_Manager::Instance.get();
  ASSERT_NE(first, nullptr);

  // A value the manager does not write: finding -1 again after the reload shows that the duplicate
  // wrote the setting itself before it went away.
  e->system().sleepTimeout = -2;
  // The further load of StandIn shows that the first manager also survives a scene that has no
  // manager of its own.
  play({"load AdsTest", "seconds 1.5", "load StandIn", "seconds 0.5"});
  EXPECT_EQ(e->system().sleepTimeout, -1) << "the duplicate keeps the display on too";
  EXPECT_EQ(MyAdmobAds_Manager::Instance.get(), first);
  // The engine's list may hold empty entries, so each one is checked before the cast.
  int managers = 0;
  for (auto* b : e->behaviours())
    if (b && dynamic_cast<MyAdmobAds_Manager*>(b)) ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(takeJournal(), Lines{}) << "the duplicate never sets the SDK up again";
  Json fields = managerFields();
  EXPECT_EQ(fields["_isInitialized"], "true");
  EXPECT_EQ(fields["LargeBannerOnceLoaded"], true) << "the first manager kept its state";
  EXPECT_EQ(largeBanner(), "hidden");
}

TEST_F(AdsSession, TheFirstFrameSetsTheSdkUpWithOnlyTheTestDevices) {
  play({"load AdsTest"});  // builds the scene and runs its first frame
  EXPECT_TRUE(network->iosAppPauseOnBackground());
  EXPECT_TRUE(network->raiseAdEventsOnMainThread());
  // The assertion on the next line must stop the test when the list is empty, since front() on an
  // empty vector is undefined.
  const auto& devices = network->requestConfiguration().testDeviceIds;
  ASSERT_FALSE(devices.empty());
  EXPECT_EQ(devices.front(), "SIMULATOR");
  EXPECT_EQ(devices, MyAdmobAds_Manager::TestDeviceIds);
  EXPECT_EQ(managerFields()["_isInitialized"], "false") << "started, not finished";
}

TEST_F(AdsSession, OfflineAtStartUpNoInitializationTakesPlaceInThatRun) {
  // The network has to be gone before the scene loads, because reachability counts on the
  // manager's first frame. Its return one second later does not start what was skipped.
  play({"net none", "load AdsTest", "seconds 1", "net lan", "seconds 1"});
  EXPECT_EQ(managerFields()["_isInitialized"], "false");
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "call MyAdmobAds_Manager.HideLargeAdmobBanner",
        "call MyAdmobAds_Manager.ShowGamePlayAdmobBanner", "seconds 2"});
  EXPECT_EQ(takeJournal(), Lines{}) << "no initialization and no banner, ever";
  EXPECT_FALSE(run("ads")["initialized"].get<bool>());
  EXPECT_EQ(largeBanner(), "none");
  // From here the manager's flag and the network's own answer differ: the flag says "true" after
  // the banner calls, while the network still reports that it was not initialized. The flag alone
  // therefore does not prove that the SDK ran.
  EXPECT_EQ(managerFields()["_isInitialized"], "true") << "the banner checks confirm the flag";

  // Full-screen requests still go to the network once it is reachable.
  play({"load StandIn", "pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial", "seconds 4"});
  // StandIn must be loaded before the request, because the continuation goes through
  // StandInScreen::instance, which the screen sets on its first frame. Kind 4 is the row that
  // SetUp() replaced.
  EXPECT_EQ(standInContinuations(), 1);
  // A failed load also continues the screen, so the count above is not enough; the close line
  // proves that an ad was really shown.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "I Interstitial ad full screen content closed."), journal.end());
}

// A failure leaves the flag "unset", a third state beside "false" (not finished) and "true". It is
// the state from which a banner call starts the initialization again.
TEST_F(AdsSession, AFailedInitializationIsStartedAgainByTheNextBannerCall) {
  play({"ads init fail", "load AdsTest", "seconds 1"});
  EXPECT_EQ(takeJournal(), (Lines{"I Ads SDK initialization started.", "E Ads SDK initialization failed."}));
  EXPECT_EQ(managerFields()["_isInitialized"], "unset");

  play({"ads init ok", "call MyAdmobAds_Manager.ShowLargeAdmobBanner"});
  EXPECT_EQ(takeJournal(), Lines{"I Ads SDK initialization started."}) << "the call itself shows nothing";
  play({"seconds 1.5"});
  // The start line was already taken from the journal by the check above, so the comparison skips
  // it: of the eight expected lines, the last seven remain.
  EXPECT_EQ(takeJournal(), Lines(kInitialized.begin() + 1, kInitialized.end()));
  // The show call that restarted the initialization is not remembered. The banner arrives hidden
  // and needs a second call.
  EXPECT_EQ(largeBanner(), "hidden");
  play({"call MyAdmobAds_Manager.ShowLargeAdmobBanner", "frames 2"});
  EXPECT_EQ(largeBanner(), "shown");
}

TEST_F(AdsSession, TheMediationInitializationOnlyLogsItsAdapters) {
  // Being offline on the first frame keeps the ordinary initialization from running, so its lines
  // cannot mix with those of the mediation call made once the network is back.
  play({"net none", "load AdsTest", "frames 1", "net lan"});
  play({"call MyAdmobAds_Manager.IntializationOfMediation", "seconds 1"});
  EXPECT_EQ(takeJournal(),
            (Lines{"I Adapter: sim.HouseAdapter is initialized.", "I Adapter: sim.PartnerAdapter is initialized."}));
  EXPECT_EQ(managerFields()["_isInitialized"], "false");
  EXPECT_EQ(largeBanner(), "none");
}

TEST_F(AdsSession, TheResponseInfoOfTheHeldAppOpenAdIsLoggedOnRequest) {
  // This first call's output is cleared together with the start-up lines; the call after the clear
  // is the one that is checked.
  play({"load AdsTest", "seconds 1.5", "call MyAdmobAds_Manager.LogResponseInfo"});
  journal.clear();
  play({"call MyAdmobAds_Manager.LogResponseInfo"});
  EXPECT_EQ(takeJournal(), Lines{}) << "no app-open ad held";
  play({"call MyAdmobAds_Manager.RequestAppOpenAd", "seconds 4", "call MyAdmobAds_Manager.LogResponseInfo"});
  Lines lines = takeJournal();
  ASSERT_FALSE(lines.empty());
  // Only the last line is compared, because the request's own load and show lines come before it.
  EXPECT_EQ(lines.back(), "I response sim-N from sim.HouseAdapter");
}

TEST_F(AdsSession, QuittingDestroysTheBanners) {
  play({"load AdsTest", "seconds 1.5", "quit"});
  EXPECT_EQ(network->bannerState("large"), engine::SimulatedAdNetwork::BannerState::None);
  // The manager can still be reached after quit, as the engine is destroyed only in TearDown().
  // The test checks both sides: the network has no banner and the manager holds no view.
  EXPECT_EQ(MyAdmobAds_Manager::Instance->largebannerView, nullptr);
}

// The counterpart of the test above: the clean-up acts only while online, so the banner stays
// Hidden instead of becoming None.
TEST_F(AdsSession, QuittingOfflineKeepsTheBannersAsTheGuardsSay) {
  play({"load AdsTest", "seconds 1.5", "net none", "quit"});
  EXPECT_EQ(network->bannerState("large"), engine::SimulatedAdNetwork::BannerState::Hidden);
}

// ---- Configuration ----

class AdsConfigured : public AdsSession {
 protected:
  // The process id keeps test processes that run at the same time from sharing a file. Tests
  // within one process do share the path, so TearDown() removes it.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("curbside-ads-" + std::to_string(getpid()) + ".cfg");
  void SetUp() override {
    AdsSession::SetUp();
    // The base SetUp() must run first, because it creates the engine. The builder runs only when
    // the scene is loaded, so a test has to write its file before "load Configured".
    e->scenes().add("Configured", [this](engine::Engine& en) {
      auto& m = scenes::addAdManager(en);
      m.interstitialID = "scene/interstitial";
      m.ConfigurationFile = file.string();
    });
  }
  void TearDown() override {
    std::filesystem::remove(file);
    AdsSession::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // scene is loaded.
  void write(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(AdsConfigured, TheFileOverridesTheSceneKeyByKey) {
  write(R"({ "rewardedVideoID": "file/rewarded", "bannerLargePosition": "BottomLeft",
             "testDeviceIds": ["00112233445566778899AABBCCDDEEFF"] })");
  play({"load Configured", "frames 1"});
  Json f = managerFields();
  EXPECT_EQ(f["rewardedVideoID"], "file/rewarded");
  EXPECT_EQ(f["interstitialID"], "scene/interstitial") << "a key the file leaves out keeps the scene's value";
  EXPECT_EQ(f["bannerLargePosition"], "BottomLeft");
  // Neither the file nor the scene sets this position, so it shows the manager's default.
  EXPECT_EQ(f["bannerGamePlayPosition"], "Top");
  // Device ids from the file are added after the built-in one and do not replace it: one plus one
  // gives two.
  EXPECT_EQ(network->requestConfiguration().testDeviceIds, (Lines{"SIMULATOR", "00112233445566778899AABBCCDDEEFF"}));
}

// The valid appID comes before the faulty bannerID, so a reader that applied keys one at a time
// would already have taken it. The empty appID below shows that parsing finishes before anything
// is applied.
TEST_F(AdsConfigured, ABadFileIsRefusedWithOneLineThatKeepsItsValuesSecret) {
  write(R"({ "appID": "secret-app-7", "bannerID": 42 })");
  play({"load Configured", "frames 1"});
  Lines lines = takeJournal();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "E Ad configuration " + file.string() + " was not used: 'bannerID' must be a text");
  for (auto& line : lines) EXPECT_EQ(line.find("secret-app-7"), std::string::npos) << line;
  Json f = managerFields();
  EXPECT_EQ(f["appID"], "") << "nothing of a refused file is taken";
  EXPECT_EQ(f["interstitialID"], "scene/interstitial");
}

// Test mode wins over unit ids from the file as well: "file/banner" is replaced, while appID,
// which is not a unit id, stays as written.
TEST_F(AdsConfigured, TestModeSwapsInTheSampleUnitsOnTheFirstFrame) {
  write(R"({ "appID": "curbside-app", "bannerID": "file/banner", "enableTestMode": true })");
  play({"load Configured", "seconds 1.5"});
  engine::SampleAdUnitIds sample = network->sampleAdUnitIds();
  Json f = managerFields();
  EXPECT_EQ(f["bannerID"], sample.banner);
  EXPECT_EQ(f["rectangleBannerID"], sample.banner) << "the large banner takes the banner sample too";
  EXPECT_EQ(f["interstitialID"], sample.interstitial);
  EXPECT_EQ(f["rewardedVideoID"], sample.rewarded);
  EXPECT_EQ(f["AppOpenADID"], sample.appOpen);
  EXPECT_EQ(f["appID"], "curbside-app");
  EXPECT_EQ(largeBanner(), "hidden") << "the large banner loaded with the sample unit";
}

TEST_F(AdsSession, TheGamesOwnConfigurationFileIsValid) {
  play({"load AdsTest", "frames 1"});
  // rfind with position 0 matches only at the start of the line, so it returns 0 for an error line
  // and npos for the others.
  for (auto& line : takeJournal()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
  Json f = managerFields();
  for (const char* key : {"bannerID", "rectangleBannerID", "interstitialID", "rewardedVideoID", "AppOpenADID"})
    EXPECT_NE(f[key], "") << key;
  EXPECT_EQ(f["enableTestMode"], false);
}
