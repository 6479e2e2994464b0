// A player's session on the "GamePlayTest" screen through the script protocol, in
// process: an engine as the game runs it (simulated ad network and consent service
// pumped every frame, Bullet physics, Recast navigation), the protocol with its `ads`
// commands, the test screen and a stand-in "MainMenu". The game-state flags and the
// managers' instance fields start as in a fresh process.
//
// Helpers read the screen the way a tester would: `shown(name)` is an object's active
// flag, `field(name)` a field of the controller, `flag(name)` a game-state flag.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/MyAdmobAds_Manager.h"
#include "app/GameSetup.h"
#include "app/ScriptSession.h"
#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "platform/recast/navigation.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"
#include "scenes/town/TownPlan.h"
#include "state/MyStaticMannager.h"
#include "tests/taxi/GamePlayTestScene.h"

namespace taxi_testing {

using curbside::Json;

// The destination of each pickup stop: the game town's table, which "GamePlayTest" uses.
inline int destinationOf(int pickup) { return town::gameTown().destinationOf(pickup); }

class GamePlaySession : public ::testing::Test {
 protected:
  explicit GamePlaySession(float frameTime = 1 / 60.0f) : frameTime_(frameTime) {}

  GamePlayTestOptions options;  // read when the scene is (re)built
  std::unique_ptr<engine::Engine> e;
  std::unique_ptr<curbside::ScriptSession> s;
  int mainMenuLoads = 0;

  void SetUp() override {
    MyStaticMannager::resetForTests();
    MyAdmobAds_Manager::resetForTests();
    e = std::make_unique<engine::Engine>();
    engine::addSimulatedSdks(*e, engine::SimulatedAdNetwork::create(), engine::SimulatedConsentService::create({}));
    e->addSubsystem(std::make_unique<engine::PhysicsWorld>());
    auto navigation = std::make_unique<engine::Navigation>();
    navigation->setTileLanding(engine::TileLanding::AtTheNextFrame);  // as the runner's scripts
    e->addSubsystem(std::move(navigation));
    e->scenes().add("GamePlayTest", [this](engine::Engine& en) { buildGamePlayTest(en, options); });
    e->scenes().add("MainMenu", [this](engine::Engine& en) {
      ++mainMenuLoads;
      en.create("MainMenuStandIn");
    });
    s = std::make_unique<curbside::ScriptSession>(*e, frameTime_);
    curbside::addSubsystemCommands(*e, *s);
  }

  void TearDown() override {
    s.reset();
    e.reset();
    MyStaticMannager::resetForTests();
    MyAdmobAds_Manager::resetForTests();
  }

  // A command that must succeed.
  Json run(const std::string& line) {
    Json j = *s->run(line);
    EXPECT_TRUE(j.value("ok", false)) << line << " -> " << j.dump();
    return j;
  }
  // A command that must be refused.
  Json refused(const std::string& line) {
    Json j = *s->run(line);
    EXPECT_FALSE(j.value("ok", true)) << line << " -> " << j.dump();
    return j;
  }
  void play(std::initializer_list<std::string> lines) {
    for (const auto& line : lines) run(line);
  }

  Json get(const std::string& target) { return run("get " + target); }
  bool shown(const std::string& target) { return get(target)["active"].get<bool>(); }
  std::string textOf(const std::string& target) { return get(target)["text"].get<std::string>(); }
  Json field(const std::string& name) { return run("inspect CanavasMannager")["fields"][name]; }
  Json flag(const std::string& name) { return run("flags")[name]; }
  int prefInt(const std::string& key) {
    Json j = run("pref get " + key);
    return j["value"].is_null() ? 0 : j["value"].get<int>();
  }
  float prefFloat(const std::string& key) {
    Json j = run("pref get " + key);
    return j["value"].is_null() ? 0.0f : j["value"].get<float>();
  }
  bool panelParameter(const std::string& name) { return get("Canvas")["params"].value(name, false); }
  bool kinematic(const std::string& taxi = "TaxiClassic") { return get(taxi)["kinematic"].get<bool>(); }
  float musicVolume() { return get("MusicSource")["volume"].get<float>(); }
  std::string largeBanner() { return run("ads")["banners"]["large"].get<std::string>(); }
  std::string fullscreen() {
    Json state = run("ads");
    return state["fullscreen"].is_null() ? "none" : state["fullscreen"].get<std::string>();
  }
  // Clips started since the last call, in order.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    Json started = run("sounds");
    for (auto& sound : started["sounds"]) out.push_back(sound["clip"].get<std::string>());
    return out;
  }
  // Puts the taxi in a stop's bay, facing along the bay as a parked car does.
  void parkIn(int stop, const std::string& taxi = "TaxiClassic") {
    Json p = get("Stop" + std::to_string(stop))["position"];
    run("place " + taxi + " " + std::to_string(p[0].get<float>()) + " 0.05 " + std::to_string(p[2].get<float>()) +
        " 0");
  }

  // The screen loaded, the ad manager initialized and its large banner in (hidden).
  void startTheRun() {
    play({"load GamePlayTest", "seconds 1.5"});
    sounds();
  }
  // The run's first call, 15 s after the set-up, accepted.
  void acceptTheFirstCall() {
    play({"seconds 13.6", "click AcceptCallBtn"});
    sounds();
  }

 private:
  float frameTime_;
};

}  // namespace taxi_testing
