// Icons for on-screen controls, painted in code and registered by name for Image
// sprites: "ui/arrow_left", "ui/arrow_right", "ui/pedal", "ui/brake", "ui/pause",
// "ui/play", "ui/coin", "ui/fuel", "ui/horn", "ui/radio", "ui/gear_drive" (a D),
// "ui/gear_reverse" (an R), the scheme button's "ui/control_buttons", "ui/control_wheel"
// and "ui/control_tilt", the minimap's "ui/map_taxi" and "ui/map_goal", the progress
// "ui/ring", the level list's "ui/lock", and "ui/next_plate" (a wide plate with a play
// sign, for a 230 x 62 button). White on transparent (an Image's colour tints them),
// except the coin, which is gold.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace engine {

class UiIcons {
 public:
  // Registers every icon once (later calls do nothing); each is read from its baked
  // file, or painted, when first shown.
  static void registerAll();
  // Every icon's name, and the icon of that name painted (nullptr for another name).
  static std::vector<std::string> names();
  static TextureRef paint(const std::string& name);
};

}  // namespace engine
