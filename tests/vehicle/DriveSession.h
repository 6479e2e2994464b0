// A player's session on the "DriveTest" scene through the script protocol, in process:
// the game's scenes registered, every command expected to succeed unless the test says
// otherwise. Sessions that drive add a physics world first (DrivingSession).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/ScriptSession.h"
#include "platform/engine.h"
#include "scenes/SceneCatalog.h"

namespace vehicle_testing {

using curbside::Json;

struct DriveSession : ::testing::Test {
  engine::Engine e;
  curbside::ScriptSession s{e, 1 / 60.0f};

  DriveSession() { scenes::registerAll(e.scenes()); }

  Json run(const std::string& line) {
    Json j = *s.run(line);
    EXPECT_TRUE(j.value("ok", false)) << line << " -> " << j.dump();
    return j;
  }
  // A command that must be refused.
  Json refused(const std::string& line) {
    Json j = *s.run(line);
    EXPECT_FALSE(j.value("ok", true)) << line << " -> " << j.dump();
    return j;
  }
  Json fields(const std::string& cls) { return run("inspect " + cls)["fields"]; }
  bool active(const std::string& target) { return run("get " + target)["active"].get<bool>(); }
};

}  // namespace vehicle_testing
