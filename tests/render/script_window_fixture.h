// The game as it runs (every scene, a fresh saved game) in a small window on SDL's
// offscreen driver, played through the script protocol: for tests of what a player sees
// and does in the window. Skips the test when no GL context can be made on this machine.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "app/LayoutCommands.h"
#include "app/ScriptSession.h"
#include "platform/render.h"
#include "platform/sdl/sdl_platform.h"
#include "render_fixture.h"
#include "state/MyStaticMannager.h"

namespace render_test {

class ScriptWindow : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;
  // The window's size; a test that looks at small things in the street opens a larger one.
  virtual int windowWidth() const { return kWidth; }
  virtual int windowHeight() const { return kHeight; }

  void SetUp() override {
    MyStaticMannager::resetForTests();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string name = "curbside-window-" + std::to_string(::getpid()) + "-" + test;
    for (char& c : name)
      if (c == '/') c = '-';  // parameterised names
    dataDir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dataDir);
    curbside::Options options;
    options.dataDir = dataDir.string();
    std::string error;
    engine = curbside::createEngine(options, error);
    ASSERT_TRUE(engine) << error;
    auto p = engine::SdlPlatform::create(*engine, testWindow(windowWidth(), windowHeight()), error);
    if (!p) GTEST_SKIP() << "no GL context here: " << error;
    window = p.get();
    engine->addSubsystem(std::move(p));
    session = std::make_unique<curbside::ScriptSession>(*engine, 1 / 60.0f);
    // The runner's commands for the simulated SDKs and the layout (measured with the window).
    curbside::addSubsystemCommands(*engine, *session);
    curbside::addLayoutCommands(*engine, *session, window);
  }
  void TearDown() override {
    session.reset();
    engine.reset();
    engine::RenderSettings::reset();
    MyStaticMannager::resetForTests();
    std::filesystem::remove_all(dataDir);
  }
  curbside::Json run(const std::string& line) {
    curbside::Json j = *session->run(line);
    EXPECT_TRUE(j.value("ok", false)) << line << " -> " << j.dump();
    return j;
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;
  engine::SdlPlatform* window = nullptr;
  std::unique_ptr<curbside::ScriptSession> session;
};

}  // namespace render_test
