// One button style on every screen a player sets things up on: in the garage, the vehicle
// store, the level list and both settings panels, each button with a caption or an icon
// wears one of the game's button styles, plate and caption together.
#include <string>
#include <vector>

#include "GamePlaySession.h"
#include "platform/ui.h"
#include "scenes/ui/UiKit.h"

namespace {

using scenes::ui::Style;

bool same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The caption's or the icon's colour of a button: its child named "Label" or "Icon"
// (or the button's name with that after it).
const engine::Color* markOf(const engine::SceneObject& button) {
  for (const engine::SceneObject* c : button.children()) {
    if (!endsWith(c->name(), "Label") && !endsWith(c->name(), "Icon")) continue;
    if (const auto* t = c->get<engine::Text>()) return &t->color;
    if (const auto* i = c->get<engine::Image>()) return &i->color;
  }
  return nullptr;
}

void collect(engine::SceneObject& o, std::vector<engine::SceneObject*>& out) {
  if (o.get<engine::Button>() && o.get<engine::Image>() && markOf(o)) out.push_back(&o);
  for (engine::SceneObject* c : o.children()) collect(*c, out);
}

struct Screen {
  const char* scene;
  const char* root;  // the widgets looked at
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.scene; }

class ButtonStyle : public scenes_testing::GamePlaySession, public ::testing::WithParamInterface<Screen> {};

TEST_P(ButtonStyle, EveryButtonWearsOneOfTheStyles) {
  run("pref set LevelMode int 1");
  run(std::string("load ") + GetParam().scene);
  std::vector<engine::SceneObject*> buttons;
  collect(object(GetParam().root), buttons);
  ASSERT_FALSE(buttons.empty()) << "the screen's buttons are found";
  for (engine::SceneObject* b : buttons) {
    const engine::Color plate = b->get<engine::Image>()->color, mark = *markOf(*b);
    bool styled = false;
    for (Style s : {Style::Primary, Style::Secondary, Style::Go, Style::Danger, Style::Link, Style::Plain})
      styled = styled || (same(plate, scenes::ui::lookOf(s).plate) && same(mark, scenes::ui::lookOf(s).text));
    EXPECT_TRUE(styled) << b->name() << " on " << GetParam().scene << " has a look of its own";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonStyle,
                         ::testing::Values(Screen{"Garage", "Canvas"}, Screen{"VehicleStore", "Canvas"},
                                           Screen{"LevelSelect", "Canvas"}, Screen{"MainMenu", "SettingPannel"},
                                           Screen{"GamePlay", "SettingPannel"}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.scene); });

}  // namespace
