// A player's session with the game's menus, built as the game builds itself
// (curbside::createEngine: the store and the simulated consent service in a scratch data
// folder, every scene of the catalogue, the subsystems), driven through the script
// protocol in-process with its `ads`, `consent` and `net` commands. `relaunch()` quits
// the game and starts it again on the same data folder, as a player's next launch.
//
// The screens the menus lead to that are still being built elsewhere ("GamePlay",
// "VehicleStore") get a stand-in scene here when the catalogue has none.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ads/MyAdmobAds_Manager.h"
#include "app/GameSetup.h"
#include "app/ScriptSession.h"
#include "platform/engine.h"
#include "state/MyStaticMannager.h"
#include "vehicle/RG_RotateAround.h"

namespace menus_testing {

using curbside::Json;

inline constexpr float kFrame = 1 / 60.0f;

class MenuSession : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> e;
  std::unique_ptr<curbside::ScriptSession> s;

  void SetUp() override {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "menus-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    launch();
  }

  void TearDown() override {
    shutDown();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // The game quits (its store is written) and starts again on the same data folder.
  void relaunch() {
    if (e) e->quit();
    shutDown();
    launch();
  }

  Json run(const std::string& line) { return *s->run(line); }
  // Script lines that must all succeed.
  void play(std::initializer_list<std::string> lines) {
    for (const auto& line : lines) {
      Json answer = run(line);
      ASSERT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    }
  }
  // Runs frames until `done` holds or `seconds` have passed; true if it came to hold.
  bool until(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
      if (done()) return true;
      run("frames 1");
    }
    return done();
  }
  bool reaches(const std::string& sceneName, float seconds) {
    return until([&] { return scene() == sceneName; }, seconds);
  }

  std::string scene() const { return e->activeSceneName(); }
  Json get(const std::string& target) {
    Json answer = run("get " + target);
    EXPECT_TRUE(answer["ok"].get<bool>()) << target << " -> " << answer.dump();
    return answer;
  }
  bool active(const std::string& target) { return get(target)["activeInHierarchy"].get<bool>(); }
  bool interactable(const std::string& target) { return get(target)["interactable"].get<bool>(); }
  std::string text(const std::string& target) { return get(target)["text"].get<std::string>(); }
  int pref(const std::string& key) { return e->prefs().getInt(key); }
  float prefFloat(const std::string& key) { return e->prefs().getFloat(key); }
  bool hasPref(const std::string& key) { return e->prefs().hasKey(key); }
  Json logLines() { return run("log"); }
  std::vector<std::string> infoLines() { return logLines()["info"].get<std::vector<std::string>>(); }
  std::vector<std::string> urls() { return run("urls")["urls"].get<std::vector<std::string>>(); }
  std::string fullscreenAd() {
    Json state = run("ads");
    return state["fullscreen"].is_null() ? "none" : state["fullscreen"].get<std::string>();
  }

 private:
  void launch() {
    resetProcessState();
    curbside::Options options;
    options.dataDir = dataDir.string();
    std::string error;
    e = curbside::createEngine(options, error);
    ASSERT_TRUE(e) << error;
    auto standIn = [this](const char* name) {
      if (e->scenes().indexOf(name) < 0)
        e->scenes().add(name, [name](engine::Engine& en) { en.create(std::string(name) + "StandIn"); });
    };
    standIn("GamePlay");
    standIn("VehicleStore");
    s = std::make_unique<curbside::ScriptSession>(*e, kFrame);
    curbside::addSubsystemCommands(*e, *s);
  }
  void shutDown() {
    s.reset();
    e.reset();
    resetProcessState();
  }
  // What a fresh process starts with: the static fields that outlive an engine.
  static void resetProcessState() {
    MyAdmobAds_Manager::resetForTests();
    MyStaticMannager::resetForTests();
    RG_RotateAround::isDrag = false;
    RG_RotateAround::isMousePressed = false;
  }
};

}  // namespace menus_testing
