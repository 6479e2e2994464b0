// Rigid-body physics: colliders, trigger volumes, rigid bodies and wheel colliders.
//
// The components only hold their settings. A PhysicsSystem subsystem (platform/bullet)
// simulates them: a component is in the world while it is active and enabled, and
// leaves it when it is disabled, its object goes inactive or is destroyed. Without a
// physics subsystem the components keep their settings and do nothing else.
//
// Shapes: a collider that has a rigid body on its object or on a parent is part of that
// body's shape; any other collider is static and follows its object when the game moves
// it. A trigger (isTrigger) takes no part in collisions; it reports overlaps instead.
//
// Trigger contacts: a trigger and any other collider that overlap, when at least one of
// them moves with a rigid body (dynamic or kinematic), make a contact. Each physics step
// reports Enter for a new contact, Stay for every contact (so once per step for each
// collider inside, the step it entered included), and Leave when they part. A collider
// that leaves the world ends its contacts at once with Leave. Both colliders' objects
// hear each report, and so does the object of each collider's rigid body when the
// collider sits on a child of it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine.h"
#include "platform/scene.h"

namespace engine {

class RigidBody;
class WheelCollider;
class PhysicsSystem;
struct PhysicsRecord;  // the physics backend's bookkeeping for one component

// A member that copies of a component do not inherit: a copy starts with a fresh value.
template <class T>
struct FreshOnCopy {
  T value{};
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};

// Triangles in the collider's local space: three indices per triangle.
struct TriangleMesh {
  std::string name;  // how a scene file refers to it
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

template <>
struct AssetTraits<TriangleMesh> {
  static constexpr AssetKind kind = AssetKind::TriangleMesh;
};

// What a collider is, in its object's local space, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{};
  Vec3 size = Vec3::one();  // box
  float radius = 0.5f;      // sphere
  std::shared_ptr<const TriangleMesh> mesh;
  bool isTrigger = false;
  bool cameraOnly = false;
  bool operator==(const ColliderShape&) const = default;
};

// The base of every collider.
class Collider : public Component {
 public:
  bool isTrigger = false;  // reports overlaps instead of colliding
  // How a body that hits this collider fares, when it is not part of a body itself (a
  // wall, a tree): `bounce` is the share of the speed into the face that the body gets
  // back (0: it stops against it), `friction` the grip of the face on a body sliding
  // along it (the contact's friction; 0.25 is that of two bodies meeting).
  float bounce = 0;
  float friction = 0.25f;
  // Stands only in the chase camera's way (a tree's crown, a roof overhead): no body meets
  // it and the wheels see through it, but a camera's sphereCast stops at it. Under a body
  // it is not part of the body's shape; it moves with it on its own.
  bool cameraOnly = false;

  // The rigid body on this object or on the nearest parent that has one, else null.
  RigidBody* attachedBody() const;
  virtual ColliderShape shape() const = 0;
  // Say so after changing the shape's settings (center, size, radius, mesh, isTrigger)
  // of a collider in the world: it takes the new shape at the next step. (Moving,
  // scaling or re-parenting its object needs no word: the engine notices those.)
  void reshaped();

  void report(nlohmann::ordered_json& out) const override;  // "colliderEnabled"
  void onActiveChanged(bool nowActive) override;
  void onDetached() override;
  void fields(FieldVisitor& v) override;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;

 private:
  friend class PhysicsSystem;
  FreshOnCopy<PhysicsSystem*> world_;
  FreshOnCopy<PhysicsRecord*> record_;
};

// A box of `size` around `center`.
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
 public:
  Vec3 center{};
  Vec3 size{1, 1, 1};
  ColliderShape shape() const override;
  void fields(FieldVisitor& v) override;
};

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
 public:
  Vec3 center{};
  float radius = 0.5f;
  ColliderShape shape() const override;
  void fields(FieldVisitor& v) override;
};

// Roads, pavements and other fixed ground. Static only: on a moving body it is left out.
class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
 public:
  std::shared_ptr<const TriangleMesh> mesh;
  ColliderShape shape() const override;
  void fields(FieldVisitor& v) override;
};

// A body that physics moves (dynamic) or that follows its object (kinematic). Its shape
// is made of the colliders on its object and its children that are not triggers.
class RigidBody final : public ComponentOf<RigidBody> {
 public:
  float mass() const { return mass_; }
  void setMass(float kilograms);  // values that are not above 0 are refused
  bool isKinematic() const { return kinematic_; }
  // A kinematic body stands still unless its object is moved; switching either way
  // stops the body.
  void setKinematic(bool on);
  // In the object's local space; the object's origin unless set.
  Vec3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(Vec3 local);
  // Each step the velocity is divided by (1 + damping × step): 0 means none.
  float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float perSecond);
  float angularDamping() const { return angularDamping_; }
  void setAngularDamping(float perSecond);
  // Air resistance: each step the speed falls by airDrag × speed² / mass × step, as the
  // air pushes against the body's front (half the air's density × drag coefficient ×
  // frontal area, in N per (m/s)²). 0 means none.
  float airDrag() const { return airDrag_; }
  void setAirDrag(float newtonsPerSquareSpeed);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);  // no turning about any axis

  Vec3 velocity() const;  // world space, metres per second
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // world space, radians per second
  void setAngularVelocity(Vec3 w);

  // Placed by hand: the body stops and jumps to its object's transform.
  void onPlaced() override;
  // The settings above; the velocities are the world's, not fields.
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;  // "kinematic", "velocity"
  void onActiveChanged(bool nowActive) override;
  void onDetached() override;

 private:
  friend class PhysicsSystem;
  void changed();
  float mass_ = 1.0f;
  bool kinematic_ = false;
  Vec3 centerOfMass_{};
  float linearDamping_ = 0.0f;
  float angularDamping_ = 0.05f;
  float airDrag_ = 0.0f;
  bool freezeRotation_ = false;
  Vec3 velocity_{}, angularVelocity_{};  // while not in the world
  FreshOnCopy<PhysicsSystem*> world_;
  FreshOnCopy<PhysicsRecord*> record_;
};

// What the physics backend keeps of a wheel between steps; the read-outs come from it.
struct WheelState {
  float spin = 0;          // radians per second, positive rolling forward
  float spinAngle = 0;     // degrees, 0..360, for drawing the wheel
  float springLength = 0;  // metres from `center` down to the wheel's middle
  bool grounded = false;
  bool simulated = false;  // the backend has run this wheel at least once
  float load = 0;          // newtons the suspension pushes with
  Vec3 contactPoint{}, contactNormal{};
  float forwardForce = 0;   // newtons the tyre pushes the car with along the wheel
  float sidewaysForce = 0;  // and across it (positive to the right)
  float sidewaysSpeed = 0;  // m/s the contact patch slides across the wheel
  float forwardSpeed = 0;   // m/s the wheel's mount moves along its object's forward axis
};

// One wheel of a car: a raycast suspension with a spring and damper, and a tyre whose
// grip grows with its sideways slip up to a limit shared between driving, braking and
// cornering. It pushes the rigid body of its object or nearest parent.
//
// The wheel sits below `center` along its object's down axis and rolls along its
// object's forward axis turned by `steerAngle`.
class WheelCollider final : public ComponentOf<WheelCollider> {
 public:
  // Inputs, set by the car's controller every step.
  float motorTorque = 0;  // N·m; positive drives forward, also while braking
  float brakeTorque = 0;  // N·m; holds the wheel against rolling and the motor, never reverses it
  float steerAngle = 0;   // degrees about the wheel's up axis, positive turns right

  // Tuning (scene values).
  Vec3 center{};                     // top of the suspension, in the object's space
  float radius = 0.35f;              // metres
  float suspensionDistance = 0.3f;   // metres of travel below `center`
  float spring = 35000.0f;           // N per metre of compression from full extension
  float damper = 4500.0f;            // N per m/s of compression speed
  float mass = 20.0f;                // kg; its spin inertia matters while off the ground
  float forwardFriction = 1.0f;      // grip along the wheel, times the load
  float sidewaysFriction = 1.0f;     // grip across the wheel, times the load
  float peakSlipAngle = 8.0f;        // degrees of sideways slip that give full grip
  float rollingResistance = 0.015f;  // share of the load that holds back rolling
  // The motor's torque curve, over the wheel's rolling speed in m/s: full up to
  // torqueFadeStart, then falling in a straight line to nothing at torqueFadeEnd, so
  // that a driven car has a top speed whatever torque it is given. Only torque that
  // drives the way the wheel rolls fades; 0 at the end means no fall at all.
  float torqueFadeStart = 0, torqueFadeEnd = 0;
  // Steering that narrows with speed: at this forward speed (m/s) the wheel turns half
  // of steerAngle, at twice it a fifth, as a driver's hands get lighter on a fast road.
  // 0 keeps the full angle at every speed.
  float steerFadeSpeed = 0;

  // Rotation rate in revolutions per minute; negative rolling backwards.
  float rpm() const;
  // The share of the motor's torque the curve gives at a rolling speed (m/s), 0..1.
  float torqueShare(float rollingSpeed) const;
  // The angle the wheel turns to at a forward speed (m/s), from steerAngle.
  float steerAt(float forwardSpeed) const;
  // Where the wheel's middle is and how it is turned (steer, then spin).
  void worldPose(Vec3& position, Quat& rotation) const;
  bool isGrounded() const { return state_.value.grounded; }
  const WheelState& state() const { return state_.value; }
  RigidBody* attachedBody() const;

  void report(nlohmann::ordered_json& out) const override;  // "rpm", "grounded"
  void onActiveChanged(bool nowActive) override;
  void onDetached() override;
  void fields(FieldVisitor& v) override;

 private:
  friend class PhysicsSystem;
  FreshOnCopy<WheelState> state_;
  FreshOnCopy<PhysicsSystem*> world_;
  FreshOnCopy<PhysicsRecord*> record_;
};

// What a cast along a path met first.
struct CastHit {
  bool hit = false;
  float distance = 0;  // metres along the path to where the ball's centre stopped
  Vec3 point{}, normal{};
};

// The simulation behind the components, provided by a backend as an engine subsystem.
// Components call it as they enter and leave the world; the backend keeps its record of
// each one in the component (recordOf) and owns it.
class PhysicsSystem : public Subsystem {
 public:
  virtual void enter(Collider& c) = 0;
  virtual void leave(Collider& c) = 0;
  virtual void enter(RigidBody& b) = 0;
  virtual void leave(RigidBody& b) = 0;
  virtual void enter(WheelCollider& w) = 0;
  virtual void leave(WheelCollider& w) = 0;
  // Mass, kinematic, centre of mass, damping or frozen rotation changed.
  virtual void settingsChanged(RigidBody& b) = 0;
  // A collider's shape settings changed in place.
  virtual void reshaped(Collider& c) = 0;
  virtual Vec3 velocity(const RigidBody& b) const = 0;
  virtual void setVelocity(RigidBody& b, Vec3 v) = 0;
  virtual Vec3 angularVelocity(const RigidBody& b) const = 0;
  virtual void setAngularVelocity(RigidBody& b, Vec3 w) = 0;
  // Stops the body and moves it to its object's transform.
  virtual void place(RigidBody& b) = 0;
  // The first solid collider (no trigger, nothing of `ignore`'s body; camera-only ones
  // count) that a ball of `radius` meets moving from `from` to `to`, as the world stood
  // after the last step.
  virtual CastHit sphereCast(Vec3 from, Vec3 to, float radius, const RigidBody* ignore) const = 0;

 protected:
  // Brings in the components that were active before this system was added.
  void adoptExisting(Engine& engine);
  static PhysicsRecord*& recordOf(Collider& c) { return c.record_.value; }
  static PhysicsRecord*& recordOf(RigidBody& b) { return b.record_.value; }
  static PhysicsRecord*& recordOf(WheelCollider& w) { return w.record_.value; }
  static PhysicsRecord* recordOf(const RigidBody& b) { return b.record_.value; }
  static WheelState& stateOf(WheelCollider& w) { return w.state_.value; }
  // Velocities given to a body before it entered the world.
  static Vec3 storedVelocity(const RigidBody& b) { return b.velocity_; }
  static Vec3 storedAngularVelocity(const RigidBody& b) { return b.angularVelocity_; }
  // Cuts a component loose from this system (when the system goes away first).
  static void forget(Collider& c) {
    c.world_.value = nullptr;
    c.record_.value = nullptr;
  }
  static void forget(RigidBody& b) {
    b.world_.value = nullptr;
    b.record_.value = nullptr;
  }
  static void forget(WheelCollider& w) {
    w.world_.value = nullptr;
    w.record_.value = nullptr;
  }
};

// Keeps a component in the engine's physics world exactly while it is active and enabled
// (the one rule colliders, bodies and wheels share). True when it has just left the world.
template <class C>
bool followActivity(C& component, FreshOnCopy<PhysicsSystem*>& world, bool nowActive) {
  if (nowActive) {
    if (world.value) return false;
    if (auto* system = component.object().engine().template subsystem<PhysicsSystem>()) {
      world.value = system;
      system->enter(component);
    }
    return false;
  }
  PhysicsSystem* system = world.value;
  if (!system) return false;
  world.value = nullptr;
  system->leave(component);
  return true;
}

// The rigid body on `object` or on the nearest parent that has one.
RigidBody* bodyAbove(const SceneObject& object);

// PhysicsSystem::sphereCast of the engine's physics; no hit without one.
CastHit sphereCast(Engine& engine, Vec3 from, Vec3 to, float radius, const RigidBody* ignore = nullptr);

}  // namespace engine
