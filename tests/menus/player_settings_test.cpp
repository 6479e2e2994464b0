// The settings both settings panels share, played as a player does in each: the tilt
// sensitivity slider starts in the middle (the steering as it always was) and stores
// what the player slides it to; "Recentre" stores the phone's present sideways reading
// as level, and nothing is stored until then; the quality buttons store the choice and
// show it, high at first; every choice is there again when the panel opens next time.
#include <string>
#include <vector>

#include "tests/menus/MenuSession.h"

namespace {

using menus_testing::MenuSession;

struct Panel {
  const char* name;
  std::vector<std::string> open;  // from a loaded screen to the panel on screen
};

const Panel kPanels[] = {
    {"main menu", {"load MainMenu", "seconds 1", "click SettingBtn", "seconds 1"}},
    {"game play",
     {"pref set LevelMode int 0", "pref set PauseInterAd int 0", "load GamePlay", "seconds 1",
      "call CanavasMannager.PauseBtnFunction", "seconds 1", "click SettingBtn", "seconds 1"}},
};

void PrintTo(const Panel& p, std::ostream* os) { *os << p.name; }

class PlayerSettingsPanel : public MenuSession, public ::testing::WithParamInterface<Panel> {
 protected:
  void open() {
    for (const std::string& line : GetParam().open) play({line});
  }
  float slider(const std::string& name) { return get(name)["value"].get<float>(); }
  std::string chosenQuality() {
    std::string chosen;
    for (const char* b : {"HighQualityBtn", "BalancedQualityBtn", "BatterySaverBtn"})
      if (!interactable(b)) chosen += b;
    return chosen;
  }
};

TEST_P(PlayerSettingsPanel, TiltAndQualityAreStoredAndShownAgain) {
  open();
  EXPECT_FLOAT_EQ(slider("TiltSensitivitySlider"), 0.5f) << "the middle: the gain as it always was";
  EXPECT_FALSE(hasPref("TiltSensitivity"));
  EXPECT_FALSE(hasPref("TiltNeutral")) << "no level of its own until the player asks";
  EXPECT_EQ(chosenQuality(), "HighQualityBtn");

  play({"slide TiltSensitivitySlider 0.2", "tilt 0.35", "click RecentreBtn", "click BatterySaverBtn"});
  EXPECT_FLOAT_EQ(prefFloat("TiltSensitivity"), 0.2f);
  EXPECT_FLOAT_EQ(prefFloat("TiltNeutral"), 0.35f);
  EXPECT_EQ(pref("Quality"), 2);
  EXPECT_EQ(chosenQuality(), "BatterySaverBtn");
  EXPECT_FALSE(run("click BatterySaverBtn")["ok"].get<bool>()) << "the chosen one is not offered again";

  play({"click HighQualityBtn", "click BalancedQualityBtn"});
  EXPECT_EQ(pref("Quality"), 1);
  open();  // the screen anew
  EXPECT_FLOAT_EQ(slider("TiltSensitivitySlider"), 0.2f);
  EXPECT_EQ(chosenQuality(), "BalancedQualityBtn");
}

INSTANTIATE_TEST_SUITE_P(BothPanels, PlayerSettingsPanel, ::testing::ValuesIn(kPanels), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
});

}  // namespace
