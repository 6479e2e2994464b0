// The heading is smoothed as an angle (the short way round, through 0 when the target
// turns from 350 to 10 degrees). The distance goes through the same wrapped smoothing,
// which is plain smoothing while it changes by less than 180 at once.
#include "vehicle/MyCameraScript.h"

#include <algorithm>

#include "platform/engine.h"
#include "vehicle/Smoothing.h"

void MyCameraScript::fields(engine::FieldVisitor& v) {
  v("target", target);
  v("distance", distance);
  v("height", height);
  v("heightDamping", heightDamping);
  v("lookAtHeight", lookAtHeight);
  v("parentRigidbody", parentRigidbody);
  v("rotationSnapTime", rotationSnapTime);
  v("distanceSnapTime", distanceSnapTime);
  v("distanceMultiplier", distanceMultiplier);
  v("lookAtVector", lookAtVector);
  v("usedDistance", usedDistance);
  v("wantedRotationAngle", wantedRotationAngle);
  v("currentRotationAngle", currentRotationAngle);
  v("wantedHeight", wantedHeight);
  v("currentHeight", currentHeight);
  v("wantedPosition", wantedPosition);
  v("yVelocity", yVelocity);
  v("zVelocity", zVelocity);
}

// Height and heading are read back from the camera each frame, so a change made to it elsewhere
// becomes the new starting point. The distance is not: usedDistance carries it from frame to
// frame.
void MyCameraScript::onAfterFrame() {
  engine::SceneObject* t = target.get();
  if (!t) return;
  engine::SceneObject& cam = object();
  float dt = engine::engine().clock().deltaTime;
  engine::Vec3 goal = t->position();

  wantedHeight = goal.y + height;
  currentHeight = cam.position().y;
  wantedRotationAngle = t->yaw();
  currentRotationAngle = cam.yaw();
  currentRotationAngle = smoothing::smoothDampAngle(currentRotationAngle, wantedRotationAngle, yVelocity,
                                                    rotationSnapTime, smoothing::kUnlimited, dt);
  // At a damping of 2, a 0.02 s frame closes 0.04 of the gap, and a frame of half a second or more
  // closes it fully.
  currentHeight += (wantedHeight - currentHeight) * std::clamp(heightDamping * dt, 0.0f, 1.0f);

  // Starts directly over or under the target at the smoothed height; the step back is added below.
  wantedPosition = {goal.x, currentHeight, goal.z};
  float speed = parentRigidbody ? engine::length(parentRigidbody->velocity()) : 0.0f;
  // With distance 20 and multiplier 0.5, a body at 10 m/s is followed from 25. Without a body the
  // speed counts as 0.
  usedDistance = smoothing::smoothDampAngle(usedDistance, distance + speed * distanceMultiplier, zVelocity,
                                            distanceSnapTime, smoothing::kUnlimited, dt);
  // Turning about the world's up axis keeps this offset level, so the height set above is
  // unchanged; at heading 0 and distance 20 it is (0, 0, -20).
  wantedPosition +=
      engine::Quat::angleAxis(currentRotationAngle, engine::Vec3::up()) * engine::Vec3{0, 0, -usedDistance};

  // The position is set first because lookAt aims from where the camera stands.
  cam.setPosition(wantedPosition);
  cam.lookAt(goal + lookAtVector);
}
