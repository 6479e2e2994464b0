// A player's session with the ad manager, as the game runs it: an engine with the
// simulated SDKs pumped every frame, the script protocol in-process (with its `ads`
// commands), the AdsTest scene that holds the manager, a stand-in screen ("StandIn")
// whose continuation the ad manager calls, a stand-in main menu and an empty scene.
//
// Every log line and every continuation goes into one journal in the order they
// happen: "I <info line>", "E <error line>", "> after ad" (an interstitial's kind ran),
// "> reward" (a reward's kind ran), "> MainMenu" (the main menu scene was built).
// Response ids ("sim-7") read "sim-N", so expected lines do not depend on how many ads
// the network has served.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ads/AdDispatchTables.h"
#include "ads/MyAdmobAds_Manager.h"
#include "app/GameSetup.h"
#include "app/ScriptSession.h"
#include "platform/engine.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"
#include "scenes/AdsTestScene.h"

namespace ads_testing {

// A screen that the ad manager continues through its instance field, as the game's
// screens do. It remembers how often it was continued and the coins it saw then.
class StandInScreen : public engine::BehaviourOf<StandInScreen> {
 public:
  static constexpr const char* kClassName = "StandInScreen";
  static inline engine::Ref<StandInScreen> instance;
  static engine::Behaviour* published() { return instance.get(); }
  int AfterAds = 0;
  int CoinsSeen = -1;
  void fields(engine::FieldVisitor& v) override {
    v("AfterAds", AfterAds);
    v("CoinsSeen", CoinsSeen);
  }
  static void operations(engine::Operations<StandInScreen>& o) { o("AfterAdsFun", &StandInScreen::AfterAdsFun); }
  void onFirstFrame() override { instance = *this; }
  void AfterAdsFun() {
    ++AfterAds;
    CoinsSeen = engine::prefs().getInt("TotalCoins");
  }
};

// The kinds the stand-in screen answers to in these tests.
inline constexpr int kStandInInterstitial = 4;  // mission complete
inline constexpr int kStandInCoinReward = 0;    // free coins, then the screen
inline constexpr int kStandInReward = 1;        // the screen only (like extra time)

class AdsSession : public ::testing::Test {
 protected:
  std::shared_ptr<engine::SimulatedAdNetwork> network = engine::SimulatedAdNetwork::create();
  std::unique_ptr<engine::Engine> e;
  std::unique_ptr<curbside::ScriptSession> s;
  std::vector<std::string> journal;
  int mainMenuLoads = 0;

  void SetUp() override {
    MyAdmobAds_Manager::resetForTests();
    StandInScreen::instance = nullptr;
    e = std::make_unique<engine::Engine>();
    engine::addSimulatedSdks(*e, network, engine::SimulatedConsentService::create({}));
    e->scenes().add("AdsTest", scenes::buildAdsTest);
    e->scenes().add("StandIn", [](engine::Engine& en) { en.create("Screen").add<StandInScreen>(); });
    e->scenes().add("MainMenu", [this](engine::Engine& en) {
      ++mainMenuLoads;
      journal.push_back("> MainMenu");
      en.create("MainMenuStandIn");
    });
    e->scenes().add("Other", [](engine::Engine& en) { en.create("Nothing"); });
    e->log().sink = [this](bool isError, const std::string& line) {
      journal.push_back((isError ? "E " : "I ") + line);
    };
    s = std::make_unique<curbside::ScriptSession>(*e, 1 / 60.f);
    curbside::addSubsystemCommands(*e, *s);
    afterAd.emplace(interstitialKinds(), kStandInInterstitial, [this] {
      journal.push_back("> after ad");
      continueOn<&StandInScreen::instance, &StandInScreen::AfterAdsFun>();
    });
    coinReward.emplace(rewardKinds(), kStandInCoinReward, [this] {
      journal.push_back("> reward");
      coinsThen<kFreeCoinsReward, &StandInScreen::instance, &StandInScreen::AfterAdsFun>();
    });
    plainReward.emplace(rewardKinds(), kStandInReward, [this] {
      journal.push_back("> reward");
      continueOn<&StandInScreen::instance, &StandInScreen::AfterAdsFun>();
    });
  }

  void TearDown() override {
    afterAd.reset();
    coinReward.reset();
    plainReward.reset();
    s.reset();
    e.reset();
    MyAdmobAds_Manager::resetForTests();
    StandInScreen::instance = nullptr;
  }

  curbside::Json run(const std::string& line) { return *s->run(line); }
  // Runs script lines that must all succeed.
  void play(std::initializer_list<std::string> lines) {
    for (const auto& line : lines) {
      curbside::Json answer = run(line);
      ASSERT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    }
  }
  // The manager started, initialized, its large banner arrived; then the stand-in
  // screen is loaded and the journal starts empty.
  void startOnTheStandInScreen() {
    play({"load AdsTest", "seconds 1.5", "load StandIn"});
    journal.clear();
  }
  std::vector<std::string> takeJournal() {
    static const std::regex response("sim-[0-9]+");
    std::vector<std::string> out;
    for (auto& line : journal) out.push_back(std::regex_replace(line, response, "sim-N"));
    journal.clear();
    return out;
  }
  curbside::Json managerFields() { return run("inspect MyAdmobAds_Manager")["fields"]; }
  int standInContinuations() { return StandInScreen::instance ? StandInScreen::instance->AfterAds : 0; }
  int coins() { return e->prefs().getInt("TotalCoins"); }
  std::string fullscreen() {
    curbside::Json state = run("ads");
    return state["fullscreen"].is_null() ? "none" : state["fullscreen"].get<std::string>();
  }
  std::string largeBanner() { return run("ads")["banners"]["large"].get<std::string>(); }
  // Copies of the overlay templates that are live in the scene.
  int overlaysOnScreen() {
    int n = 0;
    for (auto* root : e->roots())
      if (!root->beingDestroyed() && (root->name() == "AdBreak" || root->name() == "AdBreakOpenAd")) ++n;
    return n;
  }

 private:
  std::optional<AdKindTable::Override> afterAd, coinReward, plainReward;
};

// The lines of a full-screen ad's show, from the ad break to its close.
inline std::vector<std::string> shownAndClosed(const std::string& format, const char* showing) {
  return {std::string("I ") + showing, "I " + format + " full screen content opened.",
          "I " + format + " recorded an impression.", "I " + format + " paid 1500 USD.",
          "I " + format + " full screen content closed."};
}

}  // namespace ads_testing
