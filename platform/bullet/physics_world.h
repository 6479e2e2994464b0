// The physics subsystem on Bullet: add one to the engine
// (`engine.addSubsystem(std::make_unique<engine::PhysicsWorld>())`) and the colliders,
// rigid bodies and wheel colliders of platform/physics.h come to life.
//
// Each fixed step, after every behaviour's physics-step call:
//  1. What changed in the scene is brought into the world: components that entered,
//     colliders that changed shape or parent, bodies whose settings changed, static
//     colliders and triggers that were moved, kinematic bodies (they follow their
//     objects) and dynamic bodies that the game moved by hand. Only colliders under the
//     objects the engine lists as moved are looked at: what keeps still costs nothing.
//  2. Damping and air drag, then the wheels push their bodies.
//  3. Bullet steps once, by exactly the fixed step (in two or four equal substeps while
//     something is fast enough to pass through a thin wall in one).
//  4. Dynamic bodies move their objects.
//  5. Trigger contacts are read and reported: Leave, then Enter, then Stay, each in the
//     order of the colliders' ids.
// Components enter lazily (their Bullet objects are made at the next step) and leave at
// once: a collider that leaves ends its trigger contacts with Leave there and then.
// Runs are repeatable: the same scene and inputs give bit-identical poses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/collider_shapes.h"
#include "platform/bullet/physics_records.h"
#include "platform/bullet/trigger_contacts.h"
#include "platform/bullet/wheel_solver.h"
#include "platform/physics.h"

namespace engine {

class PhysicsWorld final : public PhysicsSystem {
 public:
  static constexpr float kGravity = -9.81f;      // m/s², along Y
  static constexpr float kSubstepTravel = 0.5f;  // metres a body may move per Bullet substep

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void physicsStep(Engine& engine, float dt) override;

  void enter(Collider& c) override;
  void leave(Collider& c) override;
  void enter(RigidBody& b) override;
  void leave(RigidBody& b) override;
  void enter(WheelCollider& w) override;
  void leave(WheelCollider& w) override;
  void settingsChanged(RigidBody& b) override;
  void reshaped(Collider& c) override;
  Vec3 velocity(const RigidBody& b) const override;
  void setVelocity(RigidBody& b, Vec3 v) override;
  Vec3 angularVelocity(const RigidBody& b) const override;
  void setAngularVelocity(RigidBody& b, Vec3 w) override;
  void place(RigidBody& b) override;
  CastHit sphereCast(Vec3 from, Vec3 to, float radius, const RigidBody* ignore) const override;

  // What the world holds (tests and benchmarks).
  int bulletObjectCount() const { return world_->getNumCollisionObjects(); }
  std::size_t triggerContactCount() const { return contacts_.current().size(); }

 private:
  using ColliderRecord = bullet::ColliderRecord;
  using BodyRecord = bullet::BodyRecord;
  using WheelRecord = bullet::WheelRecord;

  struct TriggerEvent {
    TriggerPhase phase;
    std::uint64_t key;
    Ref<Collider> a, b;
  };

  void bringIn(Engine& engine);
  void lookAt(ColliderRecord& r);
  void lookUnder(SceneObject& top);
  void settle(ColliderRecord& r);
  void takeOut(ColliderRecord& r);
  void settle(WheelRecord& r);
  void build(BodyRecord& r);
  void follow(ColliderRecord& r);
  void follow(BodyRecord& r);
  void placeChildren(BodyRecord& r);
  void applyDamping(float dt);
  void writeBack();
  void reportTriggers();
  int substeps(float dt) const;
  void deliver(TriggerPhase phase, std::uint64_t key, Collider& a, Collider& b);
  BodyRecord* recordOfBody(const RigidBody* b) const;
  btTransform bodyTransform(const BodyRecord& r) const;
  void complain(ColliderRecord& r, const std::string& problem);

  // Bullet, in the order it must be built (and the reverse of its teardown).
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  bullet::ColliderShapes shapes_;
  bullet::TriggerContacts contacts_;
  std::unique_ptr<bullet::WheelSolver> wheels_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in id order
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<WheelRecord>> wheelRecords_;
  std::vector<TriggerEvent> events_;
  std::vector<ColliderRecord*> toLook_;          // colliders that may have changed since the last step
  std::vector<Ref<SceneObject>> bodiesEntered_;  // their trees may hold colliders that now join them
  std::vector<bullet::TriggerContacts::Pair> began_, ended_;
  std::uint32_t nextId_ = 1;
  bool adopted_ = false;
  bool wheelsStale_ = false;  // a body came or went: every wheel looks again
};

}  // namespace engine
