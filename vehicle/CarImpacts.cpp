// The speed is read at each physics step, before the world moves, so two readings are
// one step apart; while the body is frozen (or was placed by hand) the reading starts
// afresh. The shake is a pair of quick wobbles across and up the view, fading out.
#include "vehicle/CarImpacts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "state/Pulses.h"
#include "vehicle/ImpactSparks.h"

void CarImpacts::fields(engine::FieldVisitor& v) {
  v("ImpactSound", ImpactSound);
  v("CrashClip", CrashClip);
  v("Knocks", Knocks);
  v("LastKnock", LastKnock);
  v("ShakeLeft", ShakeLeft);
}

void CarImpacts::onPhysicsStep() {
  float dt = engine::engine().clock().deltaTime;
  sinceKnock_ += dt;
  auto* body = object().get<engine::RigidBody>();
  if (!body || body->isKinematic()) {
    known_ = false;
    return;
  }
  engine::Vec3 v = body->velocity();
  v.y = 0;  // kerbs and bumps jolt the car upwards; only what stops it counts
  if (known_) {
    if (engine::length(v - last_) > kKnock && sinceKnock_ > kQuietTime) knock(v - last_);
  }
  last_ = v;
  known_ = true;
}

void CarImpacts::knock(engine::Vec3 change) {
  float lost = engine::length(change);
  ++Knocks;
  LastKnock = lost;
  sinceKnock_ = 0;
  strength_ = std::clamp((lost - kKnock) / (kHardKnock - kKnock), 0.0f, 1.0f);
  if (auto* s = ImpactSound.get(); s && CrashClip) s->playOneShot(CrashClip, 0.35f + 0.65f * strength_);
  Pulses::feel(engine::engine(), Pulses::kHit);
  ShakeLeft = kShakeTime;
  // What was hit pushed the car back, so it stands the other way from the change.
  if (auto* sparks = object().get<ImpactSparks>()) sparks->burst(struckPoint(change * -1.0f), change, strength_);
  // The camera the scene is drawn from now; it keeps the shake to its end.
  if (engine::Camera* camera = engine::Camera::current(engine::engine())) {
    if (engine::Camera* old = shaken_.get(); old && old != camera) old->shake = {};
    shaken_ = *camera;
  }
}

void CarImpacts::onAfterFrame() {
  engine::Camera* camera = shaken_.get();
  if (!camera) return;
  float dt = engine::engine().clock().deltaTime;
  ShakeLeft = std::max(0.0f, ShakeLeft - dt);
  if (ShakeLeft <= 0) {
    camera->shake = {};
    shaken_ = {};
    return;
  }
  shakeClock_ += dt;
  float fade = ShakeLeft / kShakeTime;
  float size = (kShakeSmall + (kShakeBig - kShakeSmall) * strength_) * fade * fade;
  camera->shake = {size * std::sin(shakeClock_ * 47.0f), size * 0.7f * std::sin(shakeClock_ * 61.0f + 1.3f), 0};
}

// Where the body's box meets the line from its middle towards `towards` (world, along
// the ground), at bumper height; the object's origin without a box.
engine::Vec3 CarImpacts::struckPoint(engine::Vec3 towards) const {
  const engine::SceneObject& car = object();
  auto* shell = car.get<engine::BoxCollider>();
  if (!shell) return car.position();
  engine::Vec3 local = car.rotation().conjugate() * towards;
  engine::Vec3 half = shell->size * 0.5f;
  float ax = std::fabs(local.x), az = std::fabs(local.z);
  float reach = std::min(ax > 1e-4f ? half.x / ax : 1e9f, az > 1e-4f ? half.z / az : 1e9f);
  if (reach > 1e8f) return car.transformPoint(shell->center);
  engine::Vec3 edge{local.x * reach, shell->center.y - half.y * 0.4f, local.z * reach};
  return car.transformPoint(engine::Vec3{shell->center.x, 0, shell->center.z} + edge);
}
