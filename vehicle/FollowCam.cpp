// Both smoothings are a share of the remaining way per step (rate x step time, at most
// all of it), so at 50 per second with 0.02 s steps the camera sits on its goal.
#include "vehicle/FollowCam.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"

void FollowCam::fields(engine::FieldVisitor& v) {
  v("objectToFollow", objectToFollow);
  v("offset", offset);
  v("followSpeed", followSpeed);
  v("lookSpeed", lookSpeed);
  v("PulledIn", PulledIn);
  v("RoughShake", RoughShake);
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

void FollowCam::onPhysicsStep() {
  engine::SceneObject* taxi = objectToFollow.get();
  if (!taxi) return;
  float step = engine::engine().clock().deltaTime;
  // Moved by someone else (a scene start, a script): follow on from there.
  if (!placed_ || !(object().position() == shown_)) place_ = object().position();
  placed_ = true;
  LookAtTarget(*taxi, step);
  MoveToTarget(*taxi, step);
  KeepInView(*taxi, step);
}

void FollowCam::LookAtTarget(const engine::SceneObject& taxi, float step) {
  engine::SceneObject& cam = object();
  engine::Quat wanted = engine::Quat::lookRotation(taxi.position() - place_);
  cam.setRotation(engine::Quat::lerp(cam.rotation(), wanted, lookSpeed * step));
}

void FollowCam::MoveToTarget(const engine::SceneObject& taxi, float step) {
  engine::Vec3 goal = taxi.position() + taxi.forward() * offset.z + taxi.right() * offset.x + taxi.up() * offset.y;
  float f = std::clamp(followSpeed * step, 0.0f, 1.0f);
  place_ = place_ + (goal - place_) * f;
}

// A ball the camera's size swept from over the car out to the camera's place: where it
// stops, the camera stands. In at once (it must never show the inside of a trunk), out
// at kEaseOut, so a tree flicking past does not jerk the view.
void FollowCam::KeepInView(const engine::SceneObject& taxi, float step) {
  engine::Vec3 from = taxi.position() + engine::Vec3{0, kLineHeight, 0};
  engine::Vec3 line = place_ - from;
  float full = engine::length(line);
  float blocked = 0;
  if (full > kNearest) {
    engine::CastHit hit = engine::sphereCast(engine::engine(), from, place_, kClearance, taxi.get<engine::RigidBody>());
    // A ball already in something where the line starts (the car pushed into a wall)
    // has no clear view to give: the camera keeps its place.
    if (hit.hit && hit.distance > kStuckInside) blocked = full - std::max(kNearest, hit.distance);
  }
  PulledIn = std::max(blocked, PulledIn - kEaseOut * step);
  PulledIn = std::clamp(PulledIn, 0.0f, std::max(0.0f, full - kNearest));
  shown_ = (PulledIn > 0 ? from + line * ((full - PulledIn) / full) : place_) + FeelTheRoad(taxi, step);
  object().setPosition(shown_);
}

// The field of view follows the taxi's speed; the shake follows how fast its springs
// work (the sum over the wheels of their travel per second), which is nothing on a
// smooth road and a jolt over a kerb. The shake is an offset of the shown place only.
engine::Vec3 FollowCam::FeelTheRoad(const engine::SceneObject& taxi, float step) {
  if (auto* camera = object().get<engine::Camera>()) {
    if (baseView_ <= 0) baseView_ = camera->fieldOfView;
    auto* body = taxi.get<engine::RigidBody>();
    float speed = body ? engine::length(body->velocity()) : 0;
    float wanted = baseView_ + kWiderAtTop * std::clamp(speed / kTopSpeed, 0.0f, 1.0f);
    camera->fieldOfView += (wanted - camera->fieldOfView) * std::clamp(kWidenRate * step, 0.0f, 1.0f);
  }
  float travel = 0;
  int n = 0;
  for (const engine::SceneObject* child : taxi.children()) {
    auto* wheel = child->get<engine::WheelCollider>();
    if (!wheel || n >= 4) continue;
    float length = wheel->state().springLength;
    if (springsKnown_ && step > 0) travel += std::fabs(length - springs_[n]) / step;
    springs_[n++] = length;
  }
  springsKnown_ = n > 0;
  RoughShake = std::max(std::min(kMostShake, kShakePerTravel * std::max(0.0f, travel - kSmoothTravel)),
                        RoughShake * (1 - std::min(1.0f, 10 * step)));
  if (RoughShake < 1e-4f) {
    RoughShake = 0;
    return {};
  }
  clock_ += step;
  const engine::SceneObject& cam = object();
  return cam.right() * (RoughShake * std::sin(clock_ * 83)) + cam.up() * (RoughShake * std::sin(clock_ * 67 + 1.1f));
}
