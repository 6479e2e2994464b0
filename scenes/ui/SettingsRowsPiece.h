// The rows both settings panels share, on a card 900 units wide: the volumes, then rows of
// a caption on the left and its controls beside it: the steering scheme (three buttons), tilt steering
// (a sensitivity slider and "Recentre") and the drawing quality (three buttons). The
// chosen scheme and quality are the buttons made non-interactable, drawn as chosen
// (ChoiceLook); they start as stored, and so does the slider. The tilt and quality
// controls call a PlayerSettings on the card; the scheme buttons are the panel's own to
// wire.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/ui/UiKit.h"

namespace scenes::ui {

// How the panel makes a button: on `parent`, named, laid out, with a caption.
using MakeButton = std::function<engine::Button&(engine::SceneObject& parent, const std::string& name,
                                                 const RectLayout& layout, const std::string& caption)>;

struct SettingsRows {
  std::array<engine::Button*, 3> schemes{};  // UIBtn, SteeringBtn, TiltBtn
  float below = 0;                           // the top of the next row, from the card's top
};

inline constexpr float kSettingsCardWidth = 900;
// Where the rows under the volumes start, from the card's top.
inline constexpr float kSettingsRowsTop = 168;

struct VolumeSliders {
  engine::Slider* sound;
  engine::Slider* music;
};
// The sound and music sliders side by side under the card's title, at these values.
VolumeSliders addVolumeRow(engine::Engine& e, engine::SceneObject& card, const std::string& soundName,
                           const std::string& musicName, float sound, float music);

// The rows from `top` (units below the card's top edge) down.
SettingsRows addSettingsRows(engine::Engine& e, engine::SceneObject& card, float top, const MakeButton& make,
                             Color captionColor);

}  // namespace scenes::ui
