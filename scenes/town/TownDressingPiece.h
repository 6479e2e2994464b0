// What makes the town feel lived in: street trees and lamps along the pavements (kept
// clear of the stops and the forecourts), trees on the verge, and the park in the middle
// square with its paths, fountain and benches (the junctions' signals are
// JunctionSignalsPiece's). The tree beside each stop carries
// BabaDrivingScript: its crown steps aside when the chase camera ("RCCCamera") pushes
// into it while the taxi pulls into the bay.
#pragma once

#include "platform/engine.h"
#include "scenes/town/TownBatch.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

void addTownDressing(engine::Engine& e, const town::Town& plan, engine::SceneObject& solids, town::TownBatch& batch);

}  // namespace scenes
