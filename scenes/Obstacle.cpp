// The collider settings that make a solid thing an obstacle a car bounces off.
#include "scenes/Obstacle.h"

namespace scenes {

void makeObstacle(engine::Collider& c) {
  c.bounce = kObstacleBounce;
  c.friction = kObstacleFriction;
}

}  // namespace scenes
