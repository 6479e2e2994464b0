// A player's session on the "GamePlay" scene through the script protocol, in process,
// with the engine set up as the game runs it: a physics world and the navigation mesh.
// The store starts empty (so "LevelMode" 0, taxi 0) unless a test writes keys before
// it loads the scene. Helpers read the taxi's pose and the objects the scene names.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ScriptSession.h"
#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "platform/recast/navigation.h"
#include "scenes/SceneCatalog.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "state/MyStaticMannager.h"

namespace scenes_testing {

using curbside::Json;

struct GamePlaySession : ::testing::Test {
  engine::Engine e;
  curbside::ScriptSession s{e, 1 / 60.0f};

  GamePlaySession() {
    MyStaticMannager::resetForTests();
    e.addSubsystem(std::make_unique<engine::PhysicsWorld>());
    auto navigation = std::make_unique<engine::Navigation>();
    navigation->setTileLanding(engine::TileLanding::AtTheNextFrame);  // as the runner's scripts
    e.addSubsystem(std::move(navigation));
    scenes::registerAll(e.scenes());
  }

  Json run(const std::string& line) {
    Json j = *s.run(line);
    EXPECT_TRUE(j.value("ok", false)) << line << " -> " << j.dump();
    return j;
  }
  // The object name of taxi `n` (its garage key).
  static std::string taxiName(int n) { return scenes::taxiLiveries()[static_cast<std::size_t>(n)].key; }
  Json fields(const std::string& target) { return run("inspect " + target)["fields"]; }
  engine::SceneObject& object(const std::string& name) {
    engine::SceneObject* o = e.find(name, true);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }

  struct Pose {
    engine::Vec3 at;
    float yaw;
  };
  Pose pose(const std::string& target) {
    Json g = run("get " + target);
    return {{g["position"][0].get<float>(), g["position"][1].get<float>(), g["position"][2].get<float>()},
            g["yaw"].get<float>()};
  }
};

}  // namespace scenes_testing
