// The game as the runner builds it (curbside::createEngine: the store and the simulated
// services, every scene, the subsystems' commands), on a scratch data folder that goes
// away with it, driven through the script protocol in-process. A fixture mixes it in and
// calls startGame() in SetUp and stopGame() in TearDown.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ads/MyAdmobAds_Manager.h"
#include "app/GameSetup.h"
#include "app/ScriptSession.h"
#include "platform/engine.h"
#include "state/MyStaticMannager.h"

namespace curbside_testing {

class ScratchGame {
 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> e;
  std::unique_ptr<curbside::ScriptSession> s;

  // A fresh folder named after `prefix`; `seed` fixes the game's random draws.
  // Call it through ASSERT_NO_FATAL_FAILURE where the caller is not SetUp.
  void startGame(const std::string& prefix, std::optional<std::uint64_t> seed = std::nullopt) {
    MyAdmobAds_Manager::resetForTests();
    MyStaticMannager::resetForTests();
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (prefix + "-XXXXXX")).string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    curbside::Options options;
    options.dataDir = dataDir.string();
    if (seed) {
      options.seedGiven = true;
      options.seed = *seed;
    }
    std::string error;
    e = curbside::createEngine(options, error);
    ASSERT_TRUE(e) << error;
    s = std::make_unique<curbside::ScriptSession>(*e, 1 / 60.0f);
    curbside::addSubsystemCommands(*e, *s);
  }

  // The session and the game go (the process-wide state with them), then the folder.
  void stopGame() {
    s.reset();
    e.reset();
    MyAdmobAds_Manager::resetForTests();
    MyStaticMannager::resetForTests();
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  }
};

}  // namespace curbside_testing
