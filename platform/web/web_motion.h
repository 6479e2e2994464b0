// Tilt from the phone's motion sensor. The page (web/page.js) passes each reading of
// the browser's devicemotion event (acceleration with gravity, m/s², along the device's
// natural axes) with the screen's orientation angle; before each frame the latest one
// becomes the engine's acceleration: units of g along the screen's axes, -z when the
// phone lies face up, as the game reads it on a phone. Without readings (a desktop
// browser) the window's keys lean the phone instead.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"

namespace engine {

class WebMotion final : public Subsystem {
 public:
  // The reading in the game's axes.
  static Vec3 toScreen(Vec3 deviceMs2, int orientationDegrees);
  void beforeFrame(Engine& engine) override;
};

}  // namespace engine
