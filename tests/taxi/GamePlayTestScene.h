// "GamePlayTest": a compact game-play screen for the taxi tests and the trip benchmark.
// A flat 80 m square with a navigation surface; two taxis (the first in the garage list
// drives, both inactive until the controller picks one); 40 stops in four rows of ten,
// each a parking bay with its fill bar and a standing point on its kerb side (+X); three
// passenger figures; one fuel station; a checkpoint course of two checkpoints and a
// finish point; every panel, text, button and slider the game-play controller names; the
// game-state holder, the audio manager and the ad manager.
#pragma once

#include "platform/engine.h"

namespace taxi_testing {

struct GamePlayTestOptions {
  float fuel = 1;             // the controller's starting FuelValues
  bool withAdManager = true;  // false: a scene without the ad manager
};

// Where things are, for tests that place the taxi.
inline constexpr int kStops = 40;
inline constexpr float kStandingOffset = 2.5f;  // standing point beside its bay, metres to +X

void buildGamePlayTest(engine::Engine& e, const GamePlayTestOptions& options);

}  // namespace taxi_testing
