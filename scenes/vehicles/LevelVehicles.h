// The level mode's vehicles, shared by the vehicle store and every level scene so that
// their lists agree in length and order (both are indexed by "currentVehicle"): each
// vehicle's name, what the store calls it, its price in cash, its driving tuning and
// its look. They drive with the taxi's controller and controls; the look is a car of
// the town's kit without the taxi sign, with a touch of its own (a spoiler, a roof
// rack, racing stripes).
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "scenes/vehicles/TaxiPiece.h"

namespace scenes {

struct LevelVehicle {
  enum class Extra { None, Spoiler, RoofRack, Stripes };
  const char* name;   // the object's name in the store and in the levels
  const char* title;  // what the store shows
  int price;          // cash; the first vehicle is free
  TaxiTuning tuning;
  Extra extra;
};

const std::vector<LevelVehicle>& levelVehicles();

// A drivable vehicle for a level scene, built inactive (the level manager wakes the
// chosen one), carrying the gate sensor on its body.
Taxi addLevelVehicle(engine::Engine& e, int index, engine::Vec3 position, float yawDegrees);

// The store's display model of vehicle `index`: body, trim and wheels, no physics.
engine::SceneObject& addVehicleModel(engine::Engine& e, int index, engine::SceneObject* parent);

}  // namespace scenes
