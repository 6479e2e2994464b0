// What the physics world keeps for each component it holds: the Bullet objects made for
// it and what they were made from, so that each step can tell what changed.
//
// Every record has an id, given in the order components enter the world; the world
// walks records in that order and sorts trigger contacts by ids, which keeps runs
// repeatable.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/collider_shapes.h"
#include "platform/physics.h"

namespace engine {

struct PhysicsRecord {
  virtual ~PhysicsRecord() = default;
  std::uint32_t id = 0;
};

namespace bullet {

// The user index of a Bullet collision object says whose it is.
enum ObjectKind : int { kOwnCollider = 1, kBodyObject = 2 };

// Collision groups. Static things never meet static things, triggers meet only what
// moves with a body, the wheels' rays see solid ground and bodies only, and camera-only
// colliders meet nothing but the camera's cast.
enum Group : int {
  kDynamicGroup = 1 << 0,
  kStaticGroup = 1 << 1,
  kKinematicGroup = 1 << 2,
  kTriggerGroup = 1 << 4,      // a trigger that does not move with a body
  kBodyTriggerGroup = 1 << 5,  // a trigger on a body's object or its children
  kWheelRayGroup = 1 << 6,
  kCameraOnlyGroup = 1 << 7,  // a collider only the camera's cast meets
  kCameraCastGroup = 1 << 8,
};
constexpr int kDynamicMask =
    kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup | kBodyTriggerGroup | kWheelRayGroup;
constexpr int kStaticMask = kDynamicGroup | kBodyTriggerGroup | kWheelRayGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup | kBodyTriggerGroup | kWheelRayGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup | kBodyTriggerGroup;
constexpr int kBodyTriggerMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup | kBodyTriggerGroup;
constexpr int kWheelRayMask = kDynamicGroup | kStaticGroup | kKinematicGroup;
constexpr int kCameraOnlyMask = kCameraCastGroup;
constexpr int kCameraCastMask = kWheelRayMask | kCameraOnlyGroup;

struct BodyRecord;

struct ColliderRecord final : PhysicsRecord {
  Collider* collider = nullptr;
  Ref<Collider> ref;
  BodyRecord* body = nullptr;         // the body it moves with (compound child or trigger)
  bool inCompound = false;            // part of body's shape
  bool resolved = false;              // its place (own object or compound child) is set up
  SceneObject* parentSeen = nullptr;  // the parent when its place was last worked out
  ColliderShape shape;                // what the Bullet shape was made from
  Vec3 scale = Vec3::one();
  ShapeHandle bulletShape;                          // empty when the collider has no volume
  std::unique_ptr<btCollisionObject> object;        // its own object, when not a compound child
  btTransform placed = btTransform::getIdentity();  // last transform given to Bullet
  int childIndex = -1;                              // in the body's compound
  bool complained = false;                          // its shape problem has been logged
  bool toLook = false;                              // on the world's list to look at this step
  bool isTrigger() const { return shape.isTrigger; }
};

struct WheelRecord final : PhysicsRecord {
  WheelCollider* wheel = nullptr;
  WheelState* state = nullptr;
  BodyRecord* body = nullptr;
  bool resolved = false;
  SceneObject* parentSeen = nullptr;
};

struct BodyRecord final : PhysicsRecord {
  RigidBody* component = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  bool dirty = true;                      // shape, mass or kind to be (re)built
  bool childMoved = false;                // a child collider may have moved on the body
  std::vector<ColliderRecord*> children;  // compound order; null where one has left
  std::vector<ShapeHandle> retired;       // shapes of children that left, freed on rebuild
  std::vector<WheelRecord*> wheels;       // in id order
  Vec3 writtenPosition{};                 // local pose last written to the object
  Quat writtenRotation{};
  bool written = false;
  Vec3 velocity{}, angularVelocity{};  // given before the Bullet body exists
  // What the Bullet body was built with.
  float builtMass = 0;
  bool builtKinematic = false, builtFreeze = false;
  Vec3 builtCenterOfMass{};
  bool kinematic() const { return component->isKinematic(); }
};

}  // namespace bullet
}  // namespace engine
