// The engine pumps the simulated SDKs every frame and they read its reachability; once
// plugged in, they are the engine's services.
#include <gtest/gtest.h>

#include "platform/ad_display.h"
#include "platform/ads_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/engine.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"

using namespace engine;

TEST(SimulatedSdkPump, TheEngineDeliversAnswersFrameByFrameWithItsReachability) {
  auto ads = SimulatedAdNetwork::create();
  auto consent = SimulatedConsentService::create({});
  {
    // The inner scope destroys the engine and its pump while the two SDKs live on in the outer
    // pointers, which the last part of the test needs.
    Engine e;
    EXPECT_EQ(adsSdk(e), nullptr);
    EXPECT_EQ(consentSdk(e), nullptr);
    EXPECT_EQ(adDisplay(e), nullptr);
    SimulatedSdkPump& pump = addSimulatedSdks(e, ads, consent);
    EXPECT_EQ(e.subsystem<SimulatedSdkPump>(), &pump);
    EXPECT_EQ(adsSdk(e), ads.get());
    // The cast turns the network into its AdDisplay base before comparing, since a base may sit at
    // another address than the whole object.
    EXPECT_EQ(adDisplay(e), static_cast<AdDisplay*>(ads.get()));
    EXPECT_EQ(consentSdk(e), consent.get());
    e.clock().timeScale = 0;  // a paused game still hears from its SDKs

    std::optional<AdError> error;
    int answers = 0;
    // Shared by both rewarded loads: the count runs on from 1 to 2, and the error holds the latest
    // answer.
    auto onLoaded = [&](std::shared_ptr<RewardedAd>, std::optional<AdError> err) { error = err, ++answers; };
    ads->loadRewardedAd("unit/test", {}, onLoaded);
    // Two frames bring 0.5 s and no answer; the third, at 0.75 s, delivers it.
    e.frame(0.25);
    e.frame(0.25);
    EXPECT_EQ(answers, 0);
    e.frame(0.25);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(error);

    e.system().reachability = Reachability::None;
    ads->loadRewardedAd("unit/test", {}, onLoaded);
    std::string updateError;
    consent->requestConsentInfoUpdate({},
                                      [&](std::optional<ConsentError> err) { updateError = err ? err->message : ""; });
    for (int i = 0; i < 3; ++i) e.frame(0.25);
    EXPECT_EQ(answers, 2);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Network error.");
    EXPECT_EQ(updateError, "Network error.");
  }
  // Without the engine the SDKs no longer ask it anything.
  bool answered = false;
  // The engine was left offline, so an ad arriving here shows that its last reachability is not
  // kept either.
  ads->loadInterstitialAd(
      "unit/test", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { answered = ad != nullptr; });
  // With no pump left, the test passes the time itself, in two calls.
  ads->update(100);
  ads->update(101);
  EXPECT_TRUE(answered);
}
