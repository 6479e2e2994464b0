// Columns, from the card's middle: the captions end at -260, the three buttons of a row
// are 210 wide with the thumb's gap between them, and the slider takes the place of the
// first two.
#include "scenes/ui/SettingsRowsPiece.h"

#include "menus/ChoiceLook.h"
#include "menus/PlayerSettings.h"
#include "state/StoreKeys.h"

namespace scenes::ui {
namespace {

constexpr float kCaptionX = -345, kCaptionWidth = 170;
constexpr float kColumnWidth = 210;
constexpr float kFirstColumn = -250;  // the left edge of the first button

float columnCentre(int c) {
  return kFirstColumn + kColumnWidth * 0.5f + static_cast<float>(c) * (kColumnWidth + kTapGap);
}

void caption(engine::Engine& e, engine::SceneObject& card, const std::string& name, float top, const std::string& words,
             Color color) {
  text(e, card, name, pin({0.5f, 1}, {kCaptionX, -top}, {kCaptionWidth, kTapSize}), words, 28, color,
       engine::Text::Align::Left);
}

// The first Text under the button's object: its caption.
engine::Text* captionOf(engine::SceneObject& o) {
  for (engine::SceneObject* child : o.children())
    if (auto* t = child->get<engine::Text>()) return t;
  return nullptr;
}

// Three buttons of one choice; the stored one is chosen.
std::array<engine::Button*, 3> choiceRow(engine::Engine& e, engine::SceneObject& card, float top,
                                         const MakeButton& make, const std::array<const char*, 3>& names,
                                         const std::array<const char*, 3>& captions, int chosen) {
  std::array<engine::Button*, 3> row{};
  for (int c = 0; c < 3; ++c) {
    auto& b =
        make(card, names[static_cast<std::size_t>(c)],
             pin({0.5f, 1}, {columnCentre(c), -top}, {kColumnWidth, kTapSize}), captions[static_cast<std::size_t>(c)]);
    b.interactable = c != chosen;
    auto& look = b.object().add<ChoiceLook>();
    look.button = b;
    look.plate = b.object().get<engine::Image>();
    look.caption = captionOf(b.object());
    row[static_cast<std::size_t>(c)] = &b;
  }
  return row;
}

}  // namespace

VolumeSliders addVolumeRow(engine::Engine& e, engine::SceneObject& card, const std::string& soundName,
                           const std::string& musicName, float sound, float music) {
  // Apart, and in from the card's edge, by more than a slider's handle reaches past its track.
  return {&labelledSlider(e, card, soundName, pin({0.5f, 1}, {-240, -96}, {370, 56}), "Sound", sound),
          &labelledSlider(e, card, musicName, pin({0.5f, 1}, {230, -96}, {370, 56}), "Music", music)};
}

SettingsRows addSettingsRows(engine::Engine& e, engine::SceneObject& card, float top, const MakeButton& make,
                             Color captionColor) {
  auto& prefs = e.prefs();
  auto& settings = card.add<PlayerSettings>();
  SettingsRows rows;
  const float step = kTapSize + kTapGap;

  // Any stored value but 0 and 1 means tilt, as the scheme manager reads it.
  int scheme = prefs.getInt(keys::ControlIndex);
  caption(e, card, "SchemeCaption", top, "Steering", captionColor);
  rows.schemes = choiceRow(e, card, top, make, {"UIBtn", "SteeringBtn", "TiltBtn"}, {"BUTTONS", "WHEEL", "TILT"},
                           scheme == 0 || scheme == 1 ? scheme : 2);

  top += step;
  caption(e, card, "TiltCaption", top, "Tilt", captionColor);
  float sliderWidth = 2 * kColumnWidth + kTapGap;
  auto& tilt =
      slider(e, card, "TiltSensitivitySlider",
             pin({0.5f, 1}, {kFirstColumn + sliderWidth * 0.5f, -top - (kTapSize - 40) * 0.5f}, {sliderWidth, 40}),
             prefs.getFloat(keys::TiltSensitivity, keys::TiltSensitivityAbsent));
  tilt.onValueChanged.add(settings, "TiltSensitivitySliderFunction");
  settings.TiltSlider = tilt;
  make(card, "RecentreBtn", pin({0.5f, 1}, {columnCentre(2), -top}, {kColumnWidth, kTapSize}), "RECENTRE")
      .onClick.add(settings, "RecentreTiltBtnFunction");

  top += step;
  caption(e, card, "QualityCaption", top, "Quality", captionColor);
  int quality = prefs.getInt(keys::Quality);
  auto qualities = choiceRow(e, card, top, make, {"HighQualityBtn", "BalancedQualityBtn", "BatterySaverBtn"},
                             {"HIGH", "BALANCED", "BATTERY SAVER"},
                             quality >= 0 && quality < PlayerSettings::kQualities ? quality : 0);
  for (int q = 0; q < 3; ++q) {
    qualities[static_cast<std::size_t>(q)]->onClick.add(settings, "QualityBtnFunction", q);
    settings.QualityBtns.push_back(*qualities[static_cast<std::size_t>(q)]);
  }

  rows.below = top + step;
  return rows;
}

}  // namespace scenes::ui
