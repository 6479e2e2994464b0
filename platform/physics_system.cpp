// The part of the physics subsystem that every backend shares: taking in the components
// that became active before the subsystem was added to the engine, and the queries that
// behaviours make through the engine.
#include "platform/physics.h"

namespace engine {

void PhysicsSystem::adoptExisting(Engine& engine) {
  engine.findObject([this](SceneObject& o) {
    for (auto& c : o.components()) {
      if (!c->activeAndEnabled()) continue;
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->world_.value) {
        collider->world_.value = this;
        enter(*collider);
      } else if (auto* body = dynamic_cast<RigidBody*>(c.get()); body && !body->world_.value) {
        body->world_.value = this;
        enter(*body);
      } else if (auto* wheel = dynamic_cast<WheelCollider*>(c.get()); wheel && !wheel->world_.value) {
        wheel->world_.value = this;
        enter(*wheel);
      }
    }
    return false;  // visit every object
  });
}

CastHit sphereCast(Engine& engine, Vec3 from, Vec3 to, float radius, const RigidBody* ignore) {
  auto* physics = engine.subsystem<PhysicsSystem>();
  return physics ? physics->sphereCast(from, to, radius, ignore) : CastHit{};
}

}  // namespace engine
