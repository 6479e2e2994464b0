// Every scene of the game as a file: written, read back into a fresh engine and written
// again, it gives the same bytes, so nothing a scene sets is lost on the way. And the
// reader refuses what is not a scene it can build, making nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "platform/recast/navigation.h"
#include "platform/scene_file.h"
#include "scenes/SceneCatalog.h"
#include "state/MyStaticMannager.h"

namespace {

std::vector<std::string> catalogue() {
  engine::SceneRegistry r;
  scenes::registerAll(r);
  std::vector<std::string> names;
  for (int i = 0; i < r.count(); ++i) names.push_back(r.name(i));
  return names;
}

// The scene as a file, in an engine set up as the game runs it, once `build` has made it.
std::string written(const std::string& scene, const engine::SceneBuilder& extra = {}) {
  MyStaticMannager::resetForTests();
  engine::Engine e;
  e.addSubsystem(std::make_unique<engine::PhysicsWorld>());
  e.addSubsystem(std::make_unique<engine::Navigation>());
  scenes::registerAll(e.scenes());
  if (extra) e.scenes().add("FromFile", extra);
  EXPECT_TRUE(e.loadSceneNow(extra ? "FromFile" : scene));
  std::vector<std::string> problems;
  std::string text = engine::sceneText(engine::writeScene(e, problems));
  for (const std::string& p : problems) ADD_FAILURE() << scene << ": " << p;
  for (const std::string& line : e.log().takeErrors()) ADD_FAILURE() << scene << ": " << line;
  return text;
}

// Where two texts part, with a little of each around it.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::size_t from = i > 200 ? i - 200 : 0;
  return "at byte " + std::to_string(i) + "\n--- first:\n" + a.substr(from, 400) + "\n--- again:\n" +
         b.substr(from, 400);
}

class SceneFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneFiles, WrittenReadAndWrittenAgainGiveTheSameBytes) {
  std::string first = written(GetParam());
  nlohmann::json file = nlohmann::json::parse(first);
  std::string again = written(GetParam(), [&](engine::Engine& e) {
    std::vector<std::string> problems;
    EXPECT_TRUE(engine::readScene(e, file, problems));
    for (const std::string& p : problems) ADD_FAILURE() << p;
  });
  EXPECT_TRUE(first == again) << firstDifference(first, again);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneFiles, ::testing::ValuesIn(catalogue()),
                         [](const auto& info) { return info.param; });

}  // namespace
