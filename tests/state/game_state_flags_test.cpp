// The run's flags live in the process: scene loads and reloads leave them alone.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "state/MyStaticMannager.h"

TEST(GameStateFlags, StartFalseAndZeroAndSurviveSceneReloads) {
  MyStaticMannager::resetForTests();
  EXPECT_FALSE(MyStaticMannager::GameStart);
  EXPECT_EQ(MyStaticMannager::miliSec, 0);
  engine::Engine e;
  e.scenes().add("GamePlay", [](engine::Engine& en) { en.create("Flags").add<MyStaticMannager>(); });
  e.loadSceneNow("GamePlay");
  MyStaticMannager::GameStart = true;
  MyStaticMannager::miliSec = 37;
  e.loadScene(e.activeSceneIndex());
  e.frame(1 / 60.f);
  EXPECT_TRUE(MyStaticMannager::GameStart);
  EXPECT_EQ(MyStaticMannager::miliSec, 37);
  MyStaticMannager::resetForTests();
}
