// The town's fuel stations. Each station of the plan is an open forecourt at road level
// with a canopy, a pump island and a tall sign with a blinking light (drawn into the
// town's batch, solid where it stands), and a trigger volume over the forecourt carrying
// MyFuelTank ("FuelStation<i>") under the group "PumpFuelObjects", which the game-play
// controller shows only while the tank is at 0.8 or less. The marker each station shows
// while it is available is a copy of the template "FuelMarker" (a green beacon with a
// turning pump), kept under the inactive root "Templates".
#pragma once

#include "platform/engine.h"
#include "scenes/town/TownBatch.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

struct FuelStations {
  engine::SceneObject* group = nullptr;   // PumpFuelObjects (inactive at start)
  engine::SceneObject* marker = nullptr;  // the marker template (MyFuelPrefeb)
};

FuelStations addFuelStations(engine::Engine& e, const town::Town& plan, engine::SceneObject& templates,
                             engine::SceneObject& solids, town::TownBatch& batch);

}  // namespace scenes
