// Icons for on-screen controls, painted in code and registered by name for Image
// sprites: "ui/arrow_left", "ui/arrow_right", "ui/pedal", "ui/brake", "ui/pause",
// "ui/play", "ui/coin", "ui/fuel". White on transparent (an Image's colour tints
// them), except the coin, which is gold.
#pragma once

namespace engine {

class UiIcons {
 public:
  // Paints and registers every icon once (later calls do nothing).
  static void registerAll();
};

}  // namespace engine
