// The level mode's driving levels, "Level1" to "Level6", each a short task of its own on
// the harbour piers: a first straight run through two gates, tight turns, parking in a
// car park, a climb over a bridge, a long run that ends in a parking bay, and a run over
// a hump. Winning one opens the next in the level list. They need a physics world in the
// engine to drive. The first five are built here; the sixth is only a scene file,
// assets/levels/Level6.json (docs/scene_files.md), which the catalogue reads.
#pragma once

#include "platform/engine.h"

namespace scenes {

inline constexpr int kLevelCount = 6;
// The levels' names, in order: the level list shows them, each level heads its screen with its own.
inline constexpr const char* kLevelTitles[kLevelCount] = {"First Drive", "Tight Turns", "Park It",
                                                          "Hill Climb",  "Harbour Run", "Over the Hump"};

void buildLevel1(engine::Engine& e);
void buildLevel2(engine::Engine& e);
void buildLevel3(engine::Engine& e);
void buildLevel4(engine::Engine& e);
void buildLevel5(engine::Engine& e);

}  // namespace scenes
