// A passenger figure: a low-poly person (tag "Pessanger") with HumanMove, an animator with
// "Walk", "Sit" and "Idle", a walking agent and a trigger box the seat trigger of a taxi
// notices. Figures start inactive; the game-play controller puts one at a stop when a
// call is accepted.
#pragma once

#include <string>

#include "platform/engine.h"

namespace scenes {

struct PassengerLook {
  engine::Color coat, trousers, skin, hair;
};

// The figure `name`, standing at `position` facing `yawDegrees`, inactive.
engine::SceneObject& addPassenger(engine::Engine& e, const std::string& name, const PassengerLook& look,
                                  engine::Vec3 position, float yawDegrees);

}  // namespace scenes
