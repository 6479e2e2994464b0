// Rigid bodies: their settings, kept here and handed to the physics world when it holds
// the body, and their velocities, which the world owns while the body is in it.
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/physics.h"

namespace engine {

void RigidBody::changed() {
  if (PhysicsSystem* world = world_.value) world->settingsChanged(*this);
}

// Each setting goes through its setter, so a value the setter refuses keeps the old one.
void RigidBody::fields(FieldVisitor& v) {
  float mass = mass_, linear = linearDamping_, angular = angularDamping_, drag = airDrag_;
  bool kinematic = kinematic_, freeze = freezeRotation_;
  Vec3 com = centerOfMass_;
  v("mass", mass);
  v("isKinematic", kinematic);
  v("centerOfMass", com);
  v("linearDamping", linear);
  v("angularDamping", angular);
  v("airDrag", drag);
  v("freezeRotation", freeze);
  setMass(mass);
  setKinematic(kinematic);
  setCenterOfMass(com);
  setLinearDamping(linear);
  setAngularDamping(angular);
  setAirDrag(drag);
  setFreezeRotation(freeze);
}

void RigidBody::setMass(float kilograms) {
  if (!(kilograms > 0) || !std::isfinite(kilograms) || kilograms == mass_) return;
  mass_ = kilograms;
  changed();
}

void RigidBody::setKinematic(bool on) {
  if (on == kinematic_) return;
  kinematic_ = on;
  changed();
}

void RigidBody::setCenterOfMass(Vec3 local) {
  if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z)) return;
  if (local == centerOfMass_) return;
  centerOfMass_ = local;
  changed();
}

void RigidBody::setLinearDamping(float perSecond) {
  if (!(perSecond >= 0) || !std::isfinite(perSecond) || perSecond == linearDamping_) return;
  linearDamping_ = perSecond;
  changed();
}

void RigidBody::setAngularDamping(float perSecond) {
  if (!(perSecond >= 0) || !std::isfinite(perSecond) || perSecond == angularDamping_) return;
  angularDamping_ = perSecond;
  changed();
}

void RigidBody::setAirDrag(float newtonsPerSquareSpeed) {
  // Read by the world every step: nothing of the Bullet body changes.
  if (newtonsPerSquareSpeed >= 0 && std::isfinite(newtonsPerSquareSpeed)) airDrag_ = newtonsPerSquareSpeed;
}

void RigidBody::setFreezeRotation(bool on) {
  if (on == freezeRotation_) return;
  freezeRotation_ = on;
  changed();
}

Vec3 RigidBody::velocity() const { return world_.value ? world_.value->velocity(*this) : velocity_; }

void RigidBody::setVelocity(Vec3 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return;
  velocity_ = v;
  if (PhysicsSystem* world = world_.value) world->setVelocity(*this, v);
}

Vec3 RigidBody::angularVelocity() const {
  return world_.value ? world_.value->angularVelocity(*this) : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
  if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) return;
  angularVelocity_ = w;
  if (PhysicsSystem* world = world_.value) world->setAngularVelocity(*this, w);
}

void RigidBody::onPlaced() {
  velocity_ = angularVelocity_ = Vec3{};
  if (PhysicsSystem* world = world_.value) world->place(*this);
}

void RigidBody::onActiveChanged(bool nowActive) {
  if (followActivity(*this, world_, nowActive))
    velocity_ = angularVelocity_ = Vec3{};  // a body that comes back starts at rest
}

void RigidBody::onDetached() { onActiveChanged(false); }

void RigidBody::report(nlohmann::ordered_json& out) const {
  out["kinematic"] = kinematic_;
  Vec3 v = velocity();
  out["velocity"] = {v.x, v.y, v.z};
}

}  // namespace engine
