// The consent screen, the first scene of the app, on every path a launch can take: the
// local panel 0.1 s after the screen opens when offline or when consent is not required,
// straight to the splash when consent was obtained before, and the SDK's form when the
// SDK asks for consent; accepting the local panel is remembered for later launches.
#include <algorithm>

#include "MenuSession.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"
#include "scenes/menus/GameLinks.h"

using namespace menus_testing;

namespace {

const std::vector<std::string> kMarkers = {"1", "loaded", "A1", "3"};

class ConsentScreen : public MenuSession {
 protected:
  bool panelOpened = false;  // the local panel was seen on screen
  std::vector<std::string> markers;

  // Runs the screen until the splash loads or `seconds` pass, watching the local panel
  // and collecting the consent screen's log markers.
  void watch(float seconds) {
    until(
        [&] {
          collectMarkers();
          if (scene() != "Consent") return true;
          panelOpened = panelOpened || active("LocalConsent");
          return false;
        },
        seconds);
    collectMarkers();
  }
  void collectMarkers() {
    for (auto& line : infoLines())
      if (std::find(kMarkers.begin(), kMarkers.end(), line) != kMarkers.end()) markers.push_back(line);
  }
  // A new launch watches afresh.
  void relaunch() {
    MenuSession::relaunch();
    panelOpened = false;
    markers.clear();
  }
  bool updateWasRequested() { return run("consent")["updated"].get<bool>(); }
  // The ad manager's lines about the SDK so far, in order: its initialization, adapters, ads.
  std::vector<std::string> adSdkLines() {
    std::vector<std::string> found;
    for (auto& line : infoLines())
      if (line.find("Ads SDK") != std::string::npos || line.find("Adapter") != std::string::npos ||
          line.find("anner") != std::string::npos || line.find(" ad ") != std::string::npos)
        found.push_back(line);
    return found;
  }
};

}  // namespace

TEST_F(ConsentScreen, FirstLaunchOfflineOpensTheLocalPanelATenthOfASecondInAndAcceptingLeadsToTheSplash) {
  play({"net none", "load Consent"});
  EXPECT_FALSE(active("LocalConsent"));
  play({"seconds 0.08"});
  EXPECT_FALSE(active("LocalConsent")) << "not before 0.1 s";
  play({"seconds 0.05"});
  EXPECT_TRUE(active("LocalConsent"));
  play({"seconds 2"});
  EXPECT_EQ(scene(), "Consent") << "the panel waits for the player";
  EXPECT_EQ(pref("Consent"), 0);

  play({"click AcceptBtn"});
  EXPECT_EQ(pref("Consent"), 1);
  EXPECT_FALSE(active("LocalConsent"));
  EXPECT_TRUE(reaches("Splash", 0.1f)) << "the splash loads asynchronously, a frame later";

  // The next launch, offline again: no panel, the splash 0.1 s after the screen opens.
  relaunch();
  EXPECT_EQ(pref("Consent"), 1) << "the acceptance was saved";
  play({"net none", "load Consent", "seconds 0.08"});
  EXPECT_EQ(scene(), "Consent");
  watch(0.2f);
  EXPECT_EQ(scene(), "Splash");
  EXPECT_FALSE(panelOpened);
}

TEST_F(ConsentScreen, ConsentObtainedOnAnEarlierLaunchGoesStraightToTheSplashWithoutAnUpdate) {
  play({"consent status obtained"});
  relaunch();
  play({"load Consent"});
  EXPECT_EQ(scene(), "Consent");
  play({"frames 1"});
  EXPECT_EQ(scene(), "Splash") << "asked for on the first frame";
  EXPECT_FALSE(updateWasRequested());
}

TEST_F(ConsentScreen, NotRequiredShowsTheLocalPanelOnTheFirstLaunchOnlyAndAsksTheSdkNothing) {
  play({"consent status not-required", "load Consent"});
  watch(0.5f);
  EXPECT_TRUE(panelOpened);
  EXPECT_FALSE(updateWasRequested());
  play({"click AcceptBtn"});
  EXPECT_TRUE(reaches("Splash", 0.1f));

  relaunch();
  play({"load Consent"});
  watch(0.5f);
  EXPECT_EQ(scene(), "Splash");
  EXPECT_FALSE(panelOpened);
}

TEST_F(ConsentScreen, TheUpdateIsAskedWithTheUnderAgeTagOff) {
  play({"load Consent", "seconds 0.1"});
  auto* service = &e->subsystem<engine::SimulatedSdkPump>()->consent();
  ASSERT_TRUE(service->lastRequest().has_value());
  EXPECT_FALSE(service->lastRequest()->tagForUnderAgeOfConsent);
  EXPECT_FALSE(service->lastRequest()->debugSettings.has_value());
}

// The paths through the SDK from a first launch, online, with consent not yet settled.
struct SdkPath {
  const char* name;
  std::vector<std::string> setup;
  bool panel;                        // the local panel opens
  std::vector<std::string> markers;  // the screen's log markers, in order
};

void PrintTo(const SdkPath& p, std::ostream* os) { *os << p.name; }

class ConsentSdkPaths : public ConsentScreen, public ::testing::WithParamInterface<SdkPath> {};

const SdkPath kSdkPaths[] = {
    {"ConsentGivenInTheForm", {"consent user consent"}, false, {"loaded", "3"}},
    {"UpdateError", {"consent update error"}, false, {}},
    {"NoFormAvailable", {"consent form none"}, true, {"1"}},
    {"FormLoadError", {"consent form load-error"}, true, {"loaded", "A1"}},
    {"FormDismissedWithAnError", {"consent user dismiss-error"}, false, {"loaded"}},
    {"OfflineAtTheStart", {"net none"}, true, {}},
};

TEST_P(ConsentSdkPaths, EndOnTheSplashOrTheLocalPanel) {
  const SdkPath& p = GetParam();
  for (const auto& line : p.setup) play({line});
  play({"load Consent"});
  watch(3);
  EXPECT_EQ(markers, p.markers);
  EXPECT_EQ(panelOpened, p.panel);
  EXPECT_EQ(scene(), p.panel ? "Consent" : "Splash");
  EXPECT_EQ(pref("Consent"), 0) << "only the local panel's accept writes it";
}

// Consent comes before every ad: on each path of a first launch the ad SDK hears nothing
// (no initialization, no banner or ad request) while the consent screen runs; it starts
// with the splash, once the flow has ended, and offline not at all.
TEST_P(ConsentSdkPaths, TheAdSdkStartsOnlyOnceTheFlowHasEnded) {
  const SdkPath& p = GetParam();
  const bool online = std::find(p.setup.begin(), p.setup.end(), "net none") == p.setup.end();
  for (const auto& line : p.setup) play({line});
  play({"load Consent"});
  bool initializedDuringConsent = false;
  until(
      [&] {
        if (scene() != "Consent") return true;
        initializedDuringConsent = initializedDuringConsent || run("ads")["initialized"].get<bool>();
        if (active("LocalConsent")) play({"click AcceptBtn"});  // the player accepts
        return false;
      },
      3);
  ASSERT_EQ(scene(), "Splash");
  // The splash has not run a frame yet: everything logged so far was logged during consent.
  EXPECT_EQ(adSdkLines(), std::vector<std::string>{});
  EXPECT_FALSE(initializedDuringConsent);
  play({"seconds 1"});
  const std::vector<std::string> after = adSdkLines();
  if (online) {
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "Ads SDK initialization started.");
  } else {
    EXPECT_EQ(after, std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(FirstLaunch, ConsentSdkPaths, ::testing::ValuesIn(kSdkPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// The consent status that the form's load finds decides what follows it.
TEST_F(ConsentScreen, AFormThatLoadsOnceConsentIsNoLongerAskedForIsNotShown) {
  for (auto [status, panel] : {std::pair{"not-required", true}, std::pair{"obtained", false}}) {
    SCOPED_TRACE(status);
    relaunch();
    play({"consent status unknown", "consent form available 1", "load Consent", "seconds 0.8"});
    ASSERT_EQ(run("consent")["status"], "required") << "updated, the form still loading";
    play({std::string("consent status ") + status});
    watch(2);
    EXPECT_EQ(markers, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(run("consent")["formOnScreen"].get<bool>());
    EXPECT_EQ(panelOpened, panel);
    EXPECT_EQ(scene(), panel ? "Consent" : "Splash");
  }
}

TEST_F(ConsentScreen, ADismissedFormBringsTheLocalPanelAndTheFormAgain) {
  play({"consent user dismiss", "load Consent"});
  ASSERT_TRUE(until(
      [&] {
        collectMarkers();
        return std::count(markers.begin(), markers.end(), "3") == 1;
      },
      3));
  play({"consent user wait"});  // the player leaves the second form on screen
  watch(1.5f);
  EXPECT_EQ(markers, (std::vector<std::string>{"loaded", "3", "loaded"}));
  EXPECT_TRUE(panelOpened);
  EXPECT_TRUE(run("consent")["formOnScreen"].get<bool>()) << "shown again while consent is required";
  EXPECT_EQ(run("consent")["status"], "required");

  play({"click AcceptBtn"});
  EXPECT_EQ(pref("Consent"), 1);
  EXPECT_TRUE(reaches("Splash", 0.1f));
}

TEST_F(ConsentScreen, ADismissedFormAfterAnEarlierAcceptanceGoesOnAtOnce) {
  play({"pref set Consent int 1", "consent user dismiss", "load Consent"});
  watch(3);
  EXPECT_EQ(scene(), "Splash");
  EXPECT_FALSE(panelOpened);
  EXPECT_EQ(markers, (std::vector<std::string>{"loaded", "3"}));
}

TEST_F(ConsentScreen, CarrierDataCountsAsOnline) {
  play({"net carrier", "consent status obtained", "load Consent", "frames 1"});
  EXPECT_EQ(scene(), "Splash");
}

TEST_F(ConsentScreen, TheTwoLinksOpenTheConfiguredAddresses) {
  const scenes::GameLinks& links = scenes::gameLinks(*e);
  play({"net none", "load Consent", "seconds 0.2", "click PrivacyPolicyBtn", "click TermsBtn"});
  EXPECT_EQ(urls(), (std::vector<std::string>{links.privacyUrl, links.termsAndConditionsUrl}));
  EXPECT_EQ(scene(), "Consent") << "reading the links leaves the panel up";
  EXPECT_TRUE(active("LocalConsent"));
}

TEST_F(ConsentScreen, AnAnswerThatComesAfterTheScreenHasGoneDoesNothing) {
  // The player accepts while the SDK is still updating; its late answer must not
  // reach the screen that is gone.
  play({"consent update ok 2", "pref set Consent int 0", "load Consent", "call GDPRScript.Accept"});
  EXPECT_TRUE(reaches("Splash", 0.1f));
  play({"seconds 2.5"});
  EXPECT_EQ(scene(), "Splash");
  EXPECT_TRUE(run("log")["error"].empty());
}
