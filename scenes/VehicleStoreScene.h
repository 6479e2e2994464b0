// "VehicleStore": the level mode's vehicle shop. A showroom turntable carries the shown
// vehicle; the screen pages through the vehicles, shows the price of one for sale,
// buys it for cash, and plays with an owned one, which leads on to the level list
// ("LevelSelect"). Back returns to the mode screen ("LevelModes").
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildVehicleStore(engine::Engine& e);

}  // namespace scenes
