// The traffic signals at the town's signalled junctions. A pole on each corner carries two heads, one
// for each road; every car coming in sees two heads for its way: one on the corner at its
// right before the junction and one on the far corner across it. The poles, housings and
// dark lenses go into the town's batch; the lenses lit in each phase of the cycle are one
// small mesh per phase under the junction's JunctionSignals, which shows one at a time, so
// a junction's lights cost one draw. Town cars and an autopilot read the lights and the
// stop lines from the JunctionSignals returned here.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "scenes/town/TownBatch.h"
#include "scenes/town/TownPlan.h"
#include "vehicle/JunctionSignals.h"

namespace scenes {

std::vector<engine::Ref<JunctionSignals>> addJunctionSignals(engine::Engine& e, const town::Town& plan,
                                                             engine::SceneObject& solids, town::TownBatch& batch);

}  // namespace scenes
