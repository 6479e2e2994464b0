// A player's session in the level mode through the script protocol, in process: the
// game's scenes registered, a physics world so the vehicles really drive, and the
// preference store kept in a scratch folder so a test can see what reached the disk.
// Two extra scenes hold the vehicle store cut down to its first one or three vehicles
// ("StoreOfOne", "StoreOfThree"), for the store's paging at other list lengths.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptSession.h"
#include "menus/Store_Manager.h"
#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "scenes/SceneCatalog.h"
#include "scenes/VehicleStoreScene.h"

namespace level_testing {

using curbside::Json;
namespace fs = std::filesystem;

inline void cutStore(engine::Engine& e, std::size_t vehicles) {
  scenes::buildVehicleStore(e);
  if (auto* store = e.findBehaviour<Store_Manager>()) {
    store->vehicle.resize(vehicles);
    store->vPrice.resize(vehicles);
  }
}

class LevelSession : public ::testing::Test {
 protected:
  fs::path folder;
  engine::Engine e;
  curbside::ScriptSession s{e, 1 / 60.0f};

  LevelSession() {
    std::string pattern = (fs::path(::testing::TempDir()) / "levels-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    folder = pattern;
    e.prefs().open(folder, [](const std::string& line) { ADD_FAILURE() << line; });
    e.addSubsystem(std::make_unique<engine::PhysicsWorld>());
    scenes::registerAll(e.scenes());
    e.scenes().add("StoreOfOne", [](engine::Engine& en) { cutStore(en, 1); });
    e.scenes().add("StoreOfThree", [](engine::Engine& en) { cutStore(en, 3); });
  }
  ~LevelSession() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  Json run(const std::string& line) {
    Json j = *s.run(line);
    EXPECT_TRUE(j.value("ok", false)) << line << " -> " << j.dump();
    return j;
  }
  void play(std::initializer_list<std::string> lines) {
    for (const auto& line : lines) run(line);
  }
  Json refused(const std::string& line) {
    Json j = *s.run(line);
    EXPECT_FALSE(j.value("ok", true)) << line << " -> " << j.dump();
    return j;
  }

  bool active(const std::string& target) { return run("get " + target)["active"].get<bool>(); }
  bool interactable(const std::string& target) { return run("get " + target)["interactable"].get<bool>(); }
  std::string text(const std::string& target) { return run("get " + target)["text"].get<std::string>(); }
  // A stored int, or `absent` when nothing is stored.
  int pref(const std::string& key, int absent = -12345) {
    Json j = run("pref get " + key);
    return j["type"].is_null() ? absent : j["value"].get<int>();
  }
  std::string scene() { return run("engine")["scene"].get<std::string>(); }
  double now() { return run("engine")["time"].get<double>(); }
  // Info lines since the last look; every line seen so far stays in `logged`.
  std::vector<std::string> logged;
  std::vector<std::string> infoLines() {
    auto lines = run("log")["info"].get<std::vector<std::string>>();
    logged.insert(logged.end(), lines.begin(), lines.end());
    return lines;
  }
  engine::Vec3 positionOf(const std::string& target) {
    Json p = run("get " + target)["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  Json fields(const std::string& target, const std::string& cls) {
    return run("inspect " + target + " " + cls)["fields"];
  }

  // What a fresh launch would read from the disk.
  int onDisk(const std::string& key, int absent = -12345) {
    engine::PreferenceStore fresh;
    fresh.open(folder);
    return fresh.hasKey(key) ? fresh.getInt(key) : absent;
  }

  // Holds the accelerator until the log shows `line` (true) or `limit` seconds pass.
  bool driveUntilLogged(const std::string& line, double limit) {
    run("down RacePedal");
    for (double t = 0; t < limit; t += 0.1) {
      run("seconds 0.1");
      for (const auto& l : infoLines())
        if (l == line) return true;
    }
    return false;
  }
};

}  // namespace level_testing
