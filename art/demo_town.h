// A small town built from the kits, for looking at what the renderer draws (the
// viewer) and for timing it (the drawing benchmark): a grid of streets with junctions,
// pavements, shops and flats, a park, trees, lamps, parked cars, a taxi, the sun, the
// three skies and a chase camera. Not a game scene: it wires no game behaviours.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

namespace engine {

class DemoTown {
 public:
  struct Options {
    int blocks = 5;   // blocks along each side of the grid
    bool hud = true;  // on-screen controls and texts
  };
  struct Built {
    SceneObject* taxi = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* sun = nullptr;
    MaterialRef day, overcast, night;
    std::vector<MaterialRef> glowing;  // building and lamp materials that glow at night
  };
  static Built build(Engine& engine, const Options& options);
  // Day or night look: sky, sun and the glow of windows and lamps.
  static void setNight(Built& town, bool night);
  // Puts the camera `distance` behind and `height` above the taxi, looking at it.
  static void chase(Built& town, float distance, float height);
};

}  // namespace engine
