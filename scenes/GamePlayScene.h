// "GamePlay": the town to drive in and every object of the game-play screen. The town
// comes from a Town value (scenes/town/TownPlan): roads, blocks of buildings, the park,
// the stops with their bays, standing points and destinations, the signals, the fuel
// stations and the checkpoint course; "GamePlay" is built from the game's town. On top: the four taxis (only the one
// chosen in the garage is active), the passenger figures, the chase and door cameras, the guide line, the sun with its
// day-and-night cycle, the canvas with the HUD and every panel, and the game-play
// controller that ties them together. It also holds the persistent managers (game
// state, audio, ads), so it can be started directly. It needs the physics and
// navigation subsystems to be played.
#pragma once

#include "platform/engine.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

void buildGamePlay(engine::Engine& e);
// The same screen on any town.
void buildTownScene(engine::Engine& e, const town::Town& town);

}  // namespace scenes
