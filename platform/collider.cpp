// Colliders: the shapes they describe, and entering and leaving the physics world as
// they become active and enabled or stop being so.
#include <nlohmann/json.hpp>

#include "platform/physics.h"

namespace engine {

// Walks from the object itself up through its parents and stops at the first body found, so with
// bodies on both a child and its grandparent the nearer one wins.
RigidBody* bodyAbove(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (auto* body = o->get<RigidBody>()) return body;
  return nullptr;
}

RigidBody* Collider::attachedBody() const { return bodyAbove(object()); }

void Collider::onActiveChanged(bool nowActive) { followActivity(*this, world_, nowActive); }

// Destruction can already have reported an active collider inactive before it detaches, so
// followActivity has to accept false twice in a row.
void Collider::onDetached() { onActiveChanged(false); }

void Collider::reshaped() {
  // With no physics system held in world_ there is nothing to refresh, and the changed fields
  // simply wait for the next shape() call.
  if (PhysicsSystem* system = world_.value) system->reshaped(*this);
}

void Collider::report(nlohmann::ordered_json& out) const { out["colliderEnabled"] = enabled(); }

void Collider::fields(FieldVisitor& v) {
  v("isTrigger", isTrigger);
  v("bounce", bounce);
  v("friction", friction);
  v("cameraOnly", cameraOnly);
}

// Bounce and friction are not part of the shape; they stay on the collider.
ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  s.isTrigger = isTrigger;
  s.cameraOnly = cameraOnly;
  return s;
}

void BoxCollider::fields(FieldVisitor& v) {
  // The base call keeps the shared fields in the visit; an override without it would drop
  // isTrigger, bounce, friction and cameraOnly.
  Collider::fields(v);
  v("center", center);
  v("size", size);
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  s.isTrigger = isTrigger;
  s.cameraOnly = cameraOnly;
  return s;
}

void SphereCollider::fields(FieldVisitor& v) {
  Collider::fields(v);
  v("center", center);
  v("radius", radius);
}

void MeshCollider::fields(FieldVisitor& v) {
  Collider::fields(v);
  v("mesh", mesh);
}

// Sets neither center, size nor radius, so those keep ColliderShape's defaults for a mesh.
ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh;
  s.isTrigger = isTrigger;
  s.cameraOnly = cameraOnly;
  return s;
}

}  // namespace engine
