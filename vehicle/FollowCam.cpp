// Both smoothings are a share of the remaining way per step (rate x step time, at most
// all of it), so at 50 per second with 0.02 s steps the camera sits on its goal.
#include "vehicle/FollowCam.h"

#include <algorithm>

#include "platform/engine.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"

void FollowCam::fields(engine::FieldVisitor& v) {
  v("objectToFollow", objectToFollow);
  v("offset", offset);
  v("followSpeed", followSpeed);
  v("lookSpeed", lookSpeed);
}

void FollowCam::operations(engine::Operations<FollowCam>& o) {
  o("finsh_area", &FollowCam::finsh_area)("player_ins", &FollowCam::player_ins)("follow_speed_look",
                                                                                &FollowCam::follow_speed_look);
}

// Without a screen, or with a taxi number outside its list, objectToFollow keeps the value it
// already had.
void FollowCam::onFirstFrame() {
  Instance = *this;
  if (CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get()) {
    int taxi = engine::prefs().getInt(keys::TaxiNumber);
    if (taxi >= 0 && static_cast<std::size_t>(taxi) < screen->MyPlayer.size())
      objectToFollow = screen->MyPlayer[static_cast<std::size_t>(taxi)];
  }
  finsh_area();
}

void FollowCam::finsh_area() {
  followSpeed = 4;
  lookSpeed = 4;
  // The names given to invoke match those listed in operations, so renaming a step means changing
  // both.
  invoke("player_ins", 2.0f);
}

void FollowCam::player_ins() { invoke("follow_speed_look", 3.0f); }

void FollowCam::follow_speed_look() {
  followSpeed = 50;
  lookSpeed = 10;
}

// The turn is worked out before the move, so each step aims from where the camera stood at the end
// of the previous one.
void FollowCam::onPhysicsStep() {
  engine::SceneObject* taxi = objectToFollow.get();
  if (!taxi) return;
  float step = engine::engine().clock().deltaTime;
  LookAtTarget(*taxi, step);
  MoveToTarget(*taxi, step);
}

void FollowCam::LookAtTarget(const engine::SceneObject& taxi, float step) {
  engine::SceneObject& cam = object();
  engine::Quat wanted = engine::Quat::lookRotation(taxi.position() - cam.position());
  // With steps of 0.02 s, a lookSpeed of 4 covers 0.08 of the turn and 10 covers 0.2, so the aim
  // still trails a little once the position is tight.
  cam.setRotation(engine::Quat::lerp(cam.rotation(), wanted, lookSpeed * step));
}

void FollowCam::MoveToTarget(const engine::SceneObject& taxi, float step) {
  engine::SceneObject& cam = object();
  // The offset runs along the taxi's own axes, so the goal tips and rolls with it: an offset of
  // (0, 3, -8) means 8 behind and 3 above as the taxi sees it.
  engine::Vec3 goal = taxi.position() + taxi.forward() * offset.z + taxi.right() * offset.x + taxi.up() * offset.y;
  // The limit keeps a long step from overshooting: 50 x 0.04 s would be 2, which would throw the
  // camera as far beyond the goal as it was short of it.
  float f = std::clamp(followSpeed * step, 0.0f, 1.0f);
  engine::Vec3 current = cam.position();
  cam.setPosition(current + (goal - current) * f);
}
