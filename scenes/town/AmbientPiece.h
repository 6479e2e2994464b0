// The sky and the sun of an outdoor scene: the sun object with its light and the
// day-and-night cycle, the clock on the screen, and the three skies it swaps between
// (day, overcast, and night with stars that "_Cutoff" fades). Shared by every scene that
// shows the town's sky, so the day looks the same on the test track and in the game.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/render.h"

class DayNightSystem;
namespace engine {
class Text;
}

namespace scenes {

struct AmbientSettings {
  float dayMinutes = 24;                            // real minutes for a whole day
  float startHour = 9;                              // the time of day the scene opens at, 0..24
  float sunYaw = 30;                                // the compass direction the sun travels in, degrees
  std::vector<engine::MaterialRef> glowingAtNight;  // building materials lit after dark
};

struct Ambient {
  engine::SceneObject* sun;
  DayNightSystem* cycle;
  engine::Text* clock;  // on the screen's canvas, top left
  engine::MaterialRef day, overcast, night;
};

// Builds the sun ("Sun") with the cycle, and the clock ("ClockText") under `canvas`.
// The sky and the sun's light start as they are at the start hour.
Ambient addAmbient(engine::Engine& e, engine::SceneObject& canvas, const AmbientSettings& settings);

}  // namespace scenes
