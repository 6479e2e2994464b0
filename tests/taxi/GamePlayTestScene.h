// "GamePlayTest": the game-play screen for the taxi tests and the trip benchmark, built
// from the game's own pieces on a small town plan: a flat 80 m square with a navigation
// surface; the garage's first two taxis dressed for trips (the one chosen in the garage
// active); 40 stops in four rows of ten, each a bay of the town's size with its fill bar
// and a standing point on its kerb side (+X); three passenger figures; one fuel station;
// a checkpoint course of two checkpoints and a finish point; the game-play screen's HUD
// and panels wired to the controller as on the real screen; the game-state holder, the
// audio manager and the ad manager.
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
