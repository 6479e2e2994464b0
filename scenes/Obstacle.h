// What hitting a wall, a tree, a post, a container or a parked car does to a car, in the
// town and in the levels alike: a head-on hit throws it back with a quarter of its
// speed, a glancing one lets it slide along, as a driving game's crash should rather
// than holding the car dead against it.
#pragma once

#include "platform/physics.h"

namespace scenes {

constexpr float kObstacleBounce = 0.25f, kObstacleFriction = 0.1f;
void makeObstacle(engine::Collider& c);

}  // namespace scenes
