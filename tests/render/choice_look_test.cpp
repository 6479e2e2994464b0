// The chosen steering scheme and the chosen quality in both settings panels, as drawn:
// the chosen button (the one not interactable) is in the chosen yellow, the others in
// their own colour, and none of them dimmed as a disabled button is, also when the
// panel opens for the first time on a fresh saved game.
#include <string>
#include <vector>

#include "script_window_fixture.h"

namespace render_test {
namespace {

struct PanelCase {
  const char* name;
  std::vector<std::string> open;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class ChoiceLookWindow : public ScriptWindow, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // A pixel of the plate just inside the button's left edge, clear of its caption.
  Rgb plateOf(const std::string& name) {
    std::vector<std::uint8_t> image = window->capture();  // also lays the widgets out as drawn
    const engine::UiLayout& layout = window->renderer().layout();
    for (const engine::UiItem& it : layout.items())
      if (it.object->name() == name && it.object->get<engine::Button>()) {
        int x = static_cast<int>((it.rect.x + 10) * layout.scale());
        int y = kHeight - static_cast<int>(it.rect.center().y * layout.scale());
        const std::uint8_t* p = &image[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
      }
    ADD_FAILURE() << name << " is not on the screen";
    return {0, 0, 0};
  }
  static bool yellow(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 90; }
};

TEST_P(ChoiceLookWindow, TheChosenButtonsAreDrawnChosenFromTheFirstVisit) {
  for (const std::string& line : GetParam().open) run(line);
  for (const char* chosen : {"UIBtn", "HighQualityBtn"}) {
    Rgb c = plateOf(chosen);
    EXPECT_TRUE(yellow(c)) << chosen << " is " << c.r << "," << c.g << "," << c.b;
  }
  for (const char* other : {"SteeringBtn", "TiltBtn", "BatterySaverBtn"}) {
    Rgb c = plateOf(other);
    EXPECT_FALSE(yellow(c)) << other;
  }
  run("click TiltBtn");
  run("frames 1");
  EXPECT_TRUE(yellow(plateOf("TiltBtn")));
  Rgb before = plateOf("UIBtn");
  EXPECT_FALSE(yellow(before)) << "the old choice goes back to its own colour";
}

const PanelCase kPanels[] = {
    {"MainMenu", {"load MainMenu", "seconds 1", "click SettingBtn", "seconds 1"}},
    {"GamePlay",
     {"pref set LevelMode int 0", "pref set PauseInterAd int 0", "load GamePlay", "seconds 1",
      "call CanavasMannager.PauseBtnFunction", "seconds 1", "click SettingBtn", "seconds 1"}},
};
INSTANTIATE_TEST_SUITE_P(BothPanels, ChoiceLookWindow, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
