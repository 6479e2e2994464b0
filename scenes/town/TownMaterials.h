// The town's shared materials, by stable names, so every piece of the town draws with
// the same few materials (and merges into the same batches), and the day-and-night cycle
// can switch the glow of all of them at once.
#pragma once

#include <vector>

#include "platform/render.h"

namespace town {

class TownMaterials {
 public:
  static engine::MaterialRef grain();       // "Town/Grain": vertex colours on fine grain
  static engine::MaterialRef asphalt();     // "Town/Asphalt": the roads' surface, laid by world position
  static engine::MaterialRef paving();      // "Town/Paving": pavement slabs, laid by world position
  static engine::MaterialRef lampPool();    // "Town/LampPool": street lamps' light on the road (glows at night)
  static engine::MaterialRef headlights();  // "Car/Headlights": the beams in front of a car (glow at night)
  static engine::MaterialRef facade();      // "Town/Facade": windows; lit ones glow at night
  static engine::MaterialRef shopfront();   // "Town/Shopfront": shop windows; glow at night
  static engine::MaterialRef lampHead();    // "Town/LampHead": street lamps; glow at night
  static engine::MaterialRef signGlow();    // "Town/SignGlow": signs and canopy lights; glow at night
  static engine::MaterialRef beacon();      // "Town/Beacon": see-through markers that always glow
  static engine::MaterialRef signalLamp();  // "Town/SignalLamp": lit signal lenses, their own colour day and night
  // Everything that glows at night (the day-and-night cycle's building materials).
  static std::vector<engine::MaterialRef> glowingAtNight();

  static engine::MaterialRef daySky();
  static engine::MaterialRef overcastSky();
  static engine::MaterialRef nightSky();  // its "_Cutoff" fades the stars
};

}  // namespace town
