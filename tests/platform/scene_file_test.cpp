// Reading a scene file: what it refuses (making nothing) and what it takes in part (a
// field of the wrong type keeps its value, with one line saying which).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/scene_file.h"
#include "platform/ui.h"

namespace {

using Json = nlohmann::json;

// Wraps a list of objects in a header the reader accepts, so a case built with it can only fail on
// the objects themselves. The list is taken by value, so a caller's own Json is left intact.
Json file(Json objects) { return {{"format", "curbside-scene"}, {"version", 1}, {"objects", std::move(objects)}}; }

TEST(SceneFile, WhatIsNotASceneItCanBuildMakesNothing) {
  struct Case {
    const char* what;
    Json file;
    // A part of the first problem line, not the whole of it; the loop looks for it with find.
    const char* problem;
  };
  // A parent is given as an index into the list: A at 0 names 1, which is B and comes after it, so
  // the file is refused.
  const Case cases[] = {
      {"not a scene file", Json{{"objects", Json::array()}}, "not a scene file"},
      {"a later version", Json{{"format", "curbside-scene"}, {"version", 2}, {"objects", Json::array()}}, "version 2"},
      {"objects not a list", Json{{"format", "curbside-scene"}, {"version", 1}, {"objects", 3}}, "is a list"},
      {"a class nobody registered", file({{{"name", "A"}, {"components", {{{"class", "Teleporter"}}}}}}),
       "class Teleporter, which nobody registered"},
      {"a parent after its child", file({{{"name", "A"}, {"parent", 1}}, {{"name", "B"}}}),
       "parent is not an object before it"},
      {"an object without a name", file({{{"tag", "Gate"}}}), "has no name"},
  };
  for (const Case& c : cases) {
    // A fresh engine for each case, so the object count of zero speaks for this read alone.
    engine::Engine e;
    std::vector<std::string> problems;
    EXPECT_FALSE(engine::readScene(e, c.file, problems)) << c.what;
    EXPECT_EQ(e.objectCount(), 0u) << c.what;
    // Fatal, because problems[0] is read next; a failure here also ends the remaining cases.
    ASSERT_FALSE(problems.empty()) << c.what;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
  }
}

// Unlike a refused file, this one is built although readScene returns false: the result tells that
// there were problems, not that nothing was made.
TEST(SceneFile, AFieldOfTheWrongKindKeepsItsValueAndSaysWhich) {
  engine::Engine e;
  // The list holds one object, at index 0, so the click target's index 9 matches nothing.
  Json objects = {
      {{"name", "Label"},
       {"components",
        {{{"class", "Text"}, {"fields", {{"text", 12}, {"fontSize", 40}, {"color", {1, 0}}}}},
         {{"class", "Button"}, {"fields", {{"onClick", {{{"target", {{"object", 9}}}, {"operation", "go"}}}}}}}}}}};
  std::vector<std::string> problems;
  EXPECT_FALSE(engine::readScene(e, file(objects), problems));
  engine::SceneObject* label = e.find("Label");
  ASSERT_TRUE(label);
  auto* text = label->get<engine::Text>();
  EXPECT_EQ(text->text, "");         // 12 is not a string
  EXPECT_EQ(text->fontSize, 40.0f);  // the right kind is taken
  EXPECT_EQ(text->color.a, 1.0f);    // two numbers are not a colour
  // The handler stays in the list even though its target could not be resolved.
  ASSERT_EQ(label->get<engine::Button>()->onClick.handlers().size(), 1u);
  EXPECT_TRUE(label->get<engine::Button>()->onClick.handlers()[0].target.empty());  // no object 9
  // Joined into one string so that the checks don't depend on the order of the problems.
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_NE(all.find("Label.Text.text is not a string"), std::string::npos) << all;
  EXPECT_NE(all.find("Label.Text.color is not four numbers"), std::string::npos) << all;
  EXPECT_NE(all.find("Label.Button.onClick.target is not an object of the file"), std::string::npos) << all;
}

}  // namespace
