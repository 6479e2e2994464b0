// A taxi stop of the town plan, in two parts:
//   - the stop object ("Stop<i>", inactive until the trip logic picks it): the parking
//     bay's trigger volume, sized from the plan, with Parking and its fill bar
//     ("ParkingBar<i>", shown at the bottom of the screen while the taxi stands in the
//     bay), and a glowing marker over the bay that blinks so the player finds it;
//   - the standing point ("StandingPoint<i>") on the pavement beside the bay, facing the
//     road, where the passenger waits;
// and the stop's static look (the painted bay, a sign and a shelter) drawn into the
// town's batch.
#pragma once

#include "platform/engine.h"
#include "scenes/town/TownBatch.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

struct StopObjects {
  engine::SceneObject* stop = nullptr;
  engine::SceneObject* standingPoint = nullptr;
  engine::SceneObject* bar = nullptr;  // the bay's progress ring
};

StopObjects addStop(engine::Engine& e, const town::Stop& stop, int index, engine::SceneObject& parent);
void drawStop(town::TownBatch& batch, const town::Stop& stop);

}  // namespace scenes
