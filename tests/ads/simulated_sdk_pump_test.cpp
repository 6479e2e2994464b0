// The engine pumps the simulated SDKs every frame and they read its reachability.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"

using namespace engine;

TEST(SimulatedSdkPump, TheEngineDeliversAnswersFrameByFrameWithItsReachability) {
  auto ads = SimulatedAdNetwork::create();
  auto consent = SimulatedConsentService::create({});
  {
    Engine e;
    e.addSubsystem(std::make_unique<SimulatedSdkPump>(e, ads, consent));
    e.clock().timeScale = 0;  // a paused game still hears from its SDKs

    std::optional<AdError> error;
    int answers = 0;
    auto onLoaded = [&](std::shared_ptr<RewardedAd>, std::optional<AdError> err) { error = err, ++answers; };
    ads->loadRewardedAd("unit/test", {}, onLoaded);
    e.frame(0.25);
    e.frame(0.25);
    EXPECT_EQ(answers, 0);
    e.frame(0.25);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(error);

    e.system().reachability = Reachability::None;
    ads->loadRewardedAd("unit/test", {}, onLoaded);
    std::string updateError;
    consent->requestConsentInfoUpdate({}, [&](std::optional<ConsentError> err) { updateError = err ? err->message : ""; });
    for (int i = 0; i < 3; ++i) e.frame(0.25);
    EXPECT_EQ(answers, 2);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Network error.");
    EXPECT_EQ(updateError, "Network error.");
  }
  // Without the engine the SDKs no longer ask it anything.
  bool answered = false;
  ads->loadInterstitialAd("unit/test", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { answered = ad != nullptr; });
  ads->update(100);
  ads->update(101);
  EXPECT_TRUE(answered);
}
