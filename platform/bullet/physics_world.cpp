// The physics world on Bullet: keeping Bullet's objects in step with the scene, stepping,
// and reporting trigger contacts. The order of one step is described in physics_world.h.
//
// Colliders take their place lazily: a record is made when a component enters, and the
// next step works out where it belongs (a child shape of a body's compound, or an
// object of its own) and makes the Bullet side. Leaving is immediate, because the
// component may be deleted right after.
#include "platform/bullet/physics_world.h"

#include "platform/assert.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine {

using namespace bullet;

namespace {

constexpr float kFriction = 0.5f;  // Bullet contacts (bodies against walls, kerbs, each other)

// A contact with a collider of its own (a wall, a tree, the ground) takes that collider's
// bounce and friction, read when the contact point is made so the scene may change them.
// Bullet would multiply the two sides' values; a body's own are Bullet's defaults.
bool obstacleMaterial(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
  for (const btCollisionObjectWrapper* w : {a, b}) {
    const btCollisionObject* o = w->getCollisionObject();
    if (o->getUserIndex() != kOwnCollider) continue;
    const auto* r = static_cast<const ColliderRecord*>(static_cast<const PhysicsRecord*>(o->getUserPointer()));
    point.m_combinedRestitution = r->collider->bounce;
    point.m_combinedFriction = r->collider->friction;
  }
  return true;
}

// Bullet's pools start with room for 4096 contact manifolds and 4096 pair algorithms,
// about 4 MB written at once. The town has a few dozen bodies, so far fewer pairs touch
// at a time; past the pools Bullet takes each further one from the heap.
std::unique_ptr<btDefaultCollisionConfiguration> collisionConfiguration() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return std::make_unique<btDefaultCollisionConfiguration>(info);
}

template <class R>
void eraseRecord(std::vector<std::unique_ptr<R>>& records, const R* r) {
  auto it = std::find_if(records.begin(), records.end(), [r](auto& p) { return p.get() == r; });
  CURBSIDE_ASSERT(it != records.end(), "a component's record is in the world's list until it leaves");
  if (it != records.end()) records.erase(it);
}

btTransform ownTransform(const ColliderRecord& r) {
  const SceneObject& o = r.collider->object();
  return btTransform(toBt(o.rotation()), toBt(o.transformPoint(r.shape.center)));
}

// Where a compound child sits in its body's frame (centre of mass, object's rotation).
btTransform childTransform(const BodyRecord& body, const ColliderRecord& c) {
  const SceneObject& top = body.component->object();
  Pose p = poseUnder(c.collider->object(), top);
  Vec3 centre = p.rotation * scale(c.shape.center, p.scale) + p.position;
  Vec3 local = scale(centre - body.component->centerOfMass(), lossyScale(top));
  return btTransform(toBt(p.rotation), toBt(local));
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(collisionConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity(btVector3(0, kGravity, 0));
  gContactAddedCallback = obstacleMaterial;
  world_->setForceUpdateAllAabbs(false);  // what moves is updated; moved statics by hand
  wheels_ = std::make_unique<WheelSolver>(*world_);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& b : bodies_) {
    forget(*b->component);
    if (b->inWorld) world_->removeRigidBody(b->body.get());
  }
  for (auto& c : colliders_) {
    forget(*c->collider);
    if (c->object) world_->removeCollisionObject(c->object.get());
  }
  for (auto& w : wheelRecords_) forget(*w->wheel);
  bodies_.clear();  // compounds go before the child shapes they point at
  colliders_.clear();
  wheelRecords_.clear();
}

// ---- Entering and leaving ----

void PhysicsWorld::enter(Collider& c) {
  auto r = std::make_unique<ColliderRecord>();
  r->id = nextId_++;
  r->collider = &c;
  r->ref = Ref<Collider>(c);
  recordOf(c) = r.get();
  lookAt(*r);
  colliders_.push_back(std::move(r));
}

void PhysicsWorld::leave(Collider& c) {
  auto* r = static_cast<ColliderRecord*>(recordOf(c));
  if (!r) return;
  CURBSIDE_ASSERT(r->collider == &c, "a collider's record is its own");
  recordOf(c) = nullptr;
  std::vector<Ref<Collider>> others;
  for (auto& p : contacts_.forget(r)) others.push_back((p.a == r ? p.b : p.a)->ref);
  takeOut(*r);
  if (r->toLook) std::erase(toLook_, r);
  eraseRecord(colliders_, r);
  for (auto& other : others)
    if (Collider* o = other.get()) deliver(TriggerPhase::Leave, 0, c, *o);
}

void PhysicsWorld::enter(RigidBody& b) {
  auto r = std::make_unique<BodyRecord>();
  r->id = nextId_++;
  r->component = &b;
  r->velocity = storedVelocity(b);
  r->angularVelocity = storedAngularVelocity(b);
  recordOf(b) = r.get();
  bodies_.push_back(std::move(r));
  bodiesEntered_.push_back(Ref<SceneObject>(b.object()));
  wheelsStale_ = true;
}

void PhysicsWorld::leave(RigidBody& b) {
  BodyRecord* r = recordOfBody(&b);
  if (!r) return;
  recordOf(b) = nullptr;
  if (r->inWorld) world_->removeRigidBody(r->body.get());
  r->inWorld = false;
  // Its colliders and wheels find their places again at the next step.
  for (auto& c : colliders_)
    if (c->body == r) {
      takeOut(*c);
      lookAt(*c);
    }
  for (auto& w : wheelRecords_)
    if (w->body == r) {
      w->body = nullptr;
      w->resolved = false;
    }
  eraseRecord(bodies_, r);
  wheelsStale_ = true;
}

void PhysicsWorld::enter(WheelCollider& w) {
  auto r = std::make_unique<WheelRecord>();
  r->id = nextId_++;
  r->wheel = &w;
  r->state = &stateOf(w);
  recordOf(w) = r.get();
  wheelRecords_.push_back(std::move(r));
}

void PhysicsWorld::leave(WheelCollider& w) {
  auto* r = static_cast<WheelRecord*>(recordOf(w));
  if (!r) return;
  recordOf(w) = nullptr;
  if (BodyRecord* body = r->body) {
    std::erase(body->wheels, r);
    body->dirty = true;
  }
  eraseRecord(wheelRecords_, r);
}

// ---- Bodies seen from the components ----

PhysicsWorld::BodyRecord* PhysicsWorld::recordOfBody(const RigidBody* b) const {
  return b ? static_cast<BodyRecord*>(recordOf(*b)) : nullptr;
}

btTransform PhysicsWorld::bodyTransform(const BodyRecord& r) const {
  const SceneObject& o = r.component->object();
  return btTransform(toBt(o.rotation()), toBt(o.transformPoint(r.component->centerOfMass())));
}

void PhysicsWorld::settingsChanged(RigidBody& b) {
  BodyRecord* r = recordOfBody(&b);
  if (!r) return;
  if (b.isKinematic() != r->builtKinematic) {  // switching either way stops the body
    r->velocity = r->angularVelocity = Vec3{};
    if (r->body) {
      r->body->setLinearVelocity(btVector3(0, 0, 0));
      r->body->setAngularVelocity(btVector3(0, 0, 0));
    }
  }
  if (b.mass() != r->builtMass || b.isKinematic() != r->builtKinematic || b.freezeRotation() != r->builtFreeze ||
      !(b.centerOfMass() == r->builtCenterOfMass))
    r->dirty = true;
}

void PhysicsWorld::reshaped(Collider& c) {
  if (auto* r = static_cast<ColliderRecord*>(recordOf(c))) lookAt(*r);
}

Vec3 PhysicsWorld::velocity(const RigidBody& b) const {
  BodyRecord* r = recordOfBody(&b);
  if (!r) return {};
  return r->body ? toVec(r->body->getLinearVelocity()) : r->velocity;
}

void PhysicsWorld::setVelocity(RigidBody& b, Vec3 v) {
  BodyRecord* r = recordOfBody(&b);
  if (!r || b.isKinematic()) return;
  r->velocity = v;
  if (r->body) {
    r->body->setLinearVelocity(toBt(v));
    r->body->activate();
  }
}

Vec3 PhysicsWorld::angularVelocity(const RigidBody& b) const {
  BodyRecord* r = recordOfBody(&b);
  if (!r) return {};
  return r->body ? toVec(r->body->getAngularVelocity()) : r->angularVelocity;
}

void PhysicsWorld::setAngularVelocity(RigidBody& b, Vec3 w) {
  BodyRecord* r = recordOfBody(&b);
  if (!r || b.isKinematic()) return;
  r->angularVelocity = w;
  if (r->body) {
    r->body->setAngularVelocity(toBt(w));
    r->body->activate();
  }
}

void PhysicsWorld::place(RigidBody& b) {
  BodyRecord* r = recordOfBody(&b);
  if (!r) return;
  r->velocity = r->angularVelocity = Vec3{};
  for (WheelRecord* w : r->wheels) w->state->spin = 0;
  if (!r->body) return;
  btTransform t = bodyTransform(*r);
  btRigidBody& body = *r->body;
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  body.activate();
  SceneObject& o = b.object();
  r->writtenPosition = o.localPosition();
  r->writtenRotation = o.localRotation();
  r->written = true;
}

// ---- Queries ----

namespace {

// The closest solid thing a swept ball meets: not a trigger, not the body left out. It
// meets what the wheels' rays meet (solid ground, walls and bodies) and camera-only things.
struct BallSweep final : btCollisionWorld::ClosestConvexResultCallback {
  BallSweep(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
      : ClosestConvexResultCallback(from, to), skip_(skip) {
    m_collisionFilterGroup = kWheelRayGroup | kCameraCastGroup;
    m_collisionFilterMask = kCameraCastMask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != skip_ && o->hasContactResponse();
  }
  const btCollisionObject* skip_;
};

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

CastHit PhysicsWorld::sphereCast(Vec3 from, Vec3 to, float radius, const RigidBody* ignore) const {
  CastHit out;
  float length = engine::distance(from, to);
  if (!finite(from) || !finite(to) || !(radius > 0) || !(length > 1e-4f)) return out;
  BodyRecord* r = recordOfBody(ignore);
  const btCollisionObject* skip = r && r->inWorld ? r->body.get() : nullptr;
  btSphereShape ball(radius);
  BallSweep sweep(toBt(from), toBt(to), skip);
  btTransform start(btQuaternion::getIdentity(), toBt(from)), end(btQuaternion::getIdentity(), toBt(to));
  world_->convexSweepTest(&ball, start, end, sweep);
  if (!sweep.hasHit()) return out;
  out.hit = true;
  out.distance = sweep.m_closestHitFraction * length;
  out.point = toVec(sweep.m_hitPointWorld);
  out.normal = toVec(sweep.m_hitNormalWorld);
  return out;
}

// ---- Bringing the scene's changes in ----

void PhysicsWorld::complain(ColliderRecord& r, const std::string& problem) {
  if (r.complained) return;
  r.complained = true;
  r.collider->object().engine().log().error("Collider on '" + r.collider->object().name() +
                                            "' is left out of physics: " + problem);
}

void PhysicsWorld::takeOut(ColliderRecord& r) {
  if (r.object) {
    world_->removeCollisionObject(r.object.get());
    r.object.reset();
  }
  if (r.inCompound && r.body) {
    std::replace(r.body->children.begin(), r.body->children.end(), &r, static_cast<ColliderRecord*>(nullptr));
    r.body->retired.push_back(std::move(r.bulletShape));  // the compound still points at it
    r.body->dirty = true;
  }
  r.bulletShape = {};
  r.inCompound = false;
  r.body = nullptr;
  r.resolved = false;
  r.childIndex = -1;
}

// Works out where a collider belongs and makes its Bullet side if that changed.
void PhysicsWorld::settle(ColliderRecord& r) {
  Collider& c = *r.collider;
  SceneObject& o = c.object();
  ColliderShape shape = c.shape();
  BodyRecord* body = recordOfBody(c.attachedBody());
  bool meshOnBody = body && !shape.isTrigger && shape.kind == ColliderShape::Kind::Mesh;
  bool child = body && !shape.isTrigger && !shape.cameraOnly && !meshOnBody;
  Vec3 s = child ? scale(lossyScale(body->component->object()), poseUnder(o, body->component->object()).scale)
                 : lossyScale(o);
  r.parentSeen = o.parent();
  if (r.resolved && r.body == body && r.inCompound == child && r.shape == shape && r.scale == s) return;
  takeOut(r);
  r.shape = shape;
  r.scale = s;
  r.body = body;
  r.parentSeen = o.parent();
  r.resolved = true;
  if (meshOnBody) {
    complain(r, "a mesh collider cannot move with a rigid body");
    return;
  }
  std::string problem;
  r.bulletShape = shapes_.make(shape, s, problem);
  if (!r.bulletShape) {
    complain(r, problem);
    return;
  }
  if (child) {
    r.inCompound = true;
    body->children.push_back(&r);
    body->dirty = true;
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(r.bulletShape.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  flags |= shape.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  object->setCollisionFlags(flags);
  object->setFriction(kFriction);
  object->setUserPointer(static_cast<PhysicsRecord*>(&r));
  object->setUserIndex(kOwnCollider);
  r.placed = ownTransform(r);
  object->setWorldTransform(r.placed);
  int group = kStaticGroup, mask = kStaticMask;
  if (shape.isTrigger) {
    group = body ? kBodyTriggerGroup : kTriggerGroup;
    mask = body ? kBodyTriggerMask : kTriggerMask;
  } else if (shape.cameraOnly) {
    group = kCameraOnlyGroup;
    mask = kCameraOnlyMask;
  }
  // What does not move with a body sleeps, as Bullet's own static bodies do: its bounding
  // box is then only updated when the game moves it (follow).
  if (!body) object->forceActivationState(ISLAND_SLEEPING);
  world_->addCollisionObject(object.get(), group, mask);
  r.object = std::move(object);
}

void PhysicsWorld::settle(WheelRecord& r) {
  BodyRecord* body = recordOfBody(r.wheel->attachedBody());
  r.parentSeen = r.wheel->object().parent();
  r.resolved = true;
  if (body == r.body) return;
  if (r.body) {
    std::erase(r.body->wheels, &r);
    r.body->dirty = true;
  }
  r.body = body;
  if (!body) return;
  auto at = std::lower_bound(body->wheels.begin(), body->wheels.end(), &r,
                             [](const WheelRecord* a, const WheelRecord* b) { return a->id < b->id; });
  body->wheels.insert(at, &r);
  body->dirty = true;
}

// (Re)makes a body's compound, mass and kind, and puts it (back) into the world.
void PhysicsWorld::build(BodyRecord& r) {
  RigidBody& b = *r.component;
  if (r.inWorld) world_->removeRigidBody(r.body.get());
  r.inWorld = false;
  std::erase(r.children, nullptr);
  std::sort(r.children.begin(), r.children.end(),
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
  auto compound = std::make_unique<btCompoundShape>();
  for (std::size_t i = 0; i < r.children.size(); ++i) {
    ColliderRecord& c = *r.children[i];
    c.placed = childTransform(r, c);
    c.childIndex = static_cast<int>(i);
    compound->addChildShape(c.placed, c.bulletShape.shape.get());
  }
  const float mass = b.mass();
  const bool kinematic = b.isKinematic();
  btVector3 inertia(0, 0, 0);
  if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
  else inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of about half a metre

  btTransform t = bodyTransform(r);
  if (!r.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_friction = kFriction;
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserPointer(static_cast<PhysicsRecord*>(&r));
    r.body->setUserIndex(kBodyObject);
    r.body->setLinearVelocity(toBt(r.velocity));
    r.body->setAngularVelocity(toBt(r.angularVelocity));
  } else {
    r.body->setCollisionShape(compound.get());
  }
  r.compound = std::move(compound);
  r.retired.clear();
  btRigidBody& body = *r.body;
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);

  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.setMassProps(kinematic ? 0.0f : mass, kinematic ? btVector3(0, 0, 0) : inertia);
  body.updateInertiaTensor();
  body.setDamping(0, 0);  // damping is ours (applyDamping)
  body.setAngularFactor(b.freezeRotation() ? 0.0f : 1.0f);
  if (kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  // Kinematic bodies and cars never sleep: one follows its object, the other its driver.
  bool keepAwake = kinematic || !r.wheels.empty();
  body.forceActivationState(keepAwake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  // Fast bodies sweep a sphere about their centre of mass each step, so they cannot pass
  // through thin walls and kerbs between two steps.
  float ccd = 0;
  if (!kinematic && r.compound->getNumChildShapes() > 0) {
    btVector3 lo, hi;
    r.compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    ccd = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
  }
  body.setCcdMotionThreshold(ccd * 0.5f);
  body.setCcdSweptSphereRadius(ccd * 0.8f);

  world_->addRigidBody(&body, kinematic ? kKinematicGroup : kDynamicGroup, kinematic ? kKinematicMask : kDynamicMask);
  r.inWorld = true;
  r.dirty = false;
  r.written = false;
  r.builtMass = mass;
  r.builtKinematic = kinematic;
  r.builtFreeze = b.freezeRotation();
  r.builtCenterOfMass = b.centerOfMass();
}

// A static collider or trigger follows its object.
void PhysicsWorld::follow(ColliderRecord& r) {
  if (!r.object) return;
  btTransform t = ownTransform(r);
  if (t == r.placed) return;
  r.placed = t;
  r.object->setWorldTransform(t);
  world_->updateSingleAabb(r.object.get());
}

// A kinematic body follows its object; a dynamic one jumps where the game put it by hand.
void PhysicsWorld::follow(BodyRecord& r) {
  if (!r.inWorld) return;
  SceneObject& o = r.component->object();
  if (r.builtKinematic) {
    r.body->setWorldTransform(bodyTransform(r));
    return;
  }
  if (!r.written) return;
  if (o.localPosition() == r.writtenPosition && o.localRotation() == r.writtenRotation) return;
  btTransform t = bodyTransform(r);
  r.body->setWorldTransform(t);
  r.body->setInterpolationWorldTransform(t);
  r.body->activate();
  r.written = false;
}

// Child colliders that moved on their body (a door, a seated passenger) move in its shape.
void PhysicsWorld::placeChildren(BodyRecord& r) {
  if (!r.inWorld) return;
  bool moved = false;
  for (ColliderRecord* c : r.children) {
    if (!c) continue;
    btTransform t = childTransform(r, *c);
    if (t == c->placed) continue;
    c->placed = t;
    r.compound->updateChildTransform(c->childIndex, t, false);
    moved = true;
  }
  if (!moved) return;
  r.compound->recalculateLocalAabb();
  r.body->activate();
}

void PhysicsWorld::lookAt(ColliderRecord& r) {
  if (r.toLook) return;
  r.toLook = true;
  toLook_.push_back(&r);
}

// Every collider in the world on `top` or under it.
void PhysicsWorld::lookUnder(SceneObject& top) {
  for (auto& c : top.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get()))
      if (auto* r = static_cast<ColliderRecord*>(recordOf(*collider))) lookAt(*r);
  for (SceneObject* child : top.children()) lookUnder(*child);
}

// Only what may have changed is looked at: colliders that entered or changed shape, that
// a body came or went under, and those under the objects that moved since the last step.
void PhysicsWorld::bringIn(Engine& engine) {
  for (SceneObject* moved : engine.takeMoved()) lookUnder(*moved);
  for (auto& top : std::exchange(bodiesEntered_, {}))
    if (SceneObject* o = top.get()) lookUnder(*o);
  CURBSIDE_ASSERT(std::all_of(toLook_.begin(), toLook_.end(), [](const ColliderRecord* r) { return r->toLook; }),
                  "a collider to look at is marked so, once");
  std::sort(toLook_.begin(), toLook_.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  for (ColliderRecord* rp : toLook_) {
    ColliderRecord& r = *rp;
    Collider& c = *r.collider;
    SceneObject& o = c.object();
    bool look = !r.resolved || o.parent() != r.parentSeen || !(c.shape() == r.shape);
    if (!look && r.object) look = !(lossyScale(o) == r.scale);
    if (!look && r.inCompound) {
      const SceneObject& top = r.body->component->object();
      look = !(scale(lossyScale(top), poseUnder(o, top).scale) == r.scale);
    }
    if (look) settle(r);
    if (r.inCompound) r.body->childMoved = true;
  }
  for (auto& w : wheelRecords_)
    if (!w->resolved || wheelsStale_ || w->wheel->object().parent() != w->parentSeen) settle(*w);
  wheelsStale_ = false;
  for (auto& b : bodies_)
    if (b->dirty) build(*b);
  for (ColliderRecord* r : toLook_) {
    follow(*r);
    r->toLook = false;
  }
  toLook_.clear();
  for (auto& b : bodies_) {
    follow(*b);
    if (std::exchange(b->childMoved, false)) placeChildren(*b);
  }
}

// ---- The step ----

void PhysicsWorld::applyDamping(float dt) {
  for (auto& r : bodies_) {
    if (!r->inWorld || r->builtKinematic) continue;
    float linear = r->component->linearDamping(), angular = r->component->angularDamping();
    btRigidBody& body = *r->body;
    if (linear > 0) body.setLinearVelocity(body.getLinearVelocity() / (1.0f + linear * dt));
    // Air drag, taken implicitly (the speed the step ends with pays it), so that no
    // step can turn a body round however fast it goes.
    float air = r->component->airDrag();
    if (air > 0 && body.getInvMass() > 0) {
      btVector3 velocity = body.getLinearVelocity();
      body.setLinearVelocity(velocity / (1.0f + air * body.getInvMass() * velocity.length() * dt));
    }
    if (angular > 0) body.setAngularVelocity(body.getAngularVelocity() / (1.0f + angular * dt));
  }
}

void PhysicsWorld::writeBack() {
  for (auto& r : bodies_) {
    if (!r->inWorld || r->builtKinematic) continue;
    if (r->written && !r->body->isActive()) continue;  // asleep where we left it
    const btTransform& t = r->body->getWorldTransform();
    Quat rotation = toQuat(t.getRotation()).normalized();
    SceneObject& o = r->component->object();
    Vec3 offset = rotation * scale(r->component->centerOfMass(), lossyScale(o));
    o.setPosition(toVec(t.getOrigin()) - offset);
    o.setRotation(rotation);
    r->writtenPosition = o.localPosition();
    r->writtenRotation = o.localRotation();
    r->written = true;
  }
}

void PhysicsWorld::deliver(TriggerPhase phase, std::uint64_t key, Collider& a, Collider& b) {
  Engine& engine = a.object().engine();
  auto live = [&] { return phase == TriggerPhase::Leave || contacts_.contains(key); };
  auto tell = [&](Collider& self, Collider& other) {
    if (!live()) return;
    SceneObject& own = self.object();
    engine.sendTrigger(own, phase, other);
    RigidBody* body = self.attachedBody();
    if (body && &body->object() != &own && live()) engine.sendTrigger(body->object(), phase, other);
  };
  tell(a, b);
  tell(b, a);
}

void PhysicsWorld::reportTriggers() {
  contacts_.update(*dispatcher_, began_, ended_);
  events_.clear();
  for (auto& p : ended_) events_.push_back({TriggerPhase::Leave, p.key, p.a->ref, p.b->ref});
  for (auto& p : began_) events_.push_back({TriggerPhase::Enter, p.key, p.a->ref, p.b->ref});
  for (auto& p : contacts_.current()) events_.push_back({TriggerPhase::Stay, p.key, p.a->ref, p.b->ref});
  for (std::size_t i = 0; i < events_.size(); ++i) {
    TriggerEvent e = events_[i];
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (a && b) deliver(e.phase, e.key, *a, *b);
  }
}

// Fast bodies move in shorter steps, so that nothing goes further than kSubstepTravel
// between two looks for contacts. Powers of two keep dt / n × n exactly dt.
int PhysicsWorld::substeps(float dt) const {
  float fastest = 0;
  for (auto& r : bodies_)
    if (r->inWorld && !r->builtKinematic) fastest = std::max(fastest, r->body->getLinearVelocity().length());
  float travel = fastest * dt;
  if (travel <= kSubstepTravel) return 1;
  if (travel <= 2 * kSubstepTravel) return 2;
  return 4;
}

void PhysicsWorld::physicsStep(Engine& engine, float dt) {
  if (!adopted_) {
    adopted_ = true;
    adoptExisting(engine);
  }
  bringIn(engine);
  applyDamping(dt);
  const btVector3 gravity = world_->getGravity();
  for (auto& r : bodies_)
    if (r->inWorld && !r->wheels.empty()) wheels_->step(*r, dt, gravity);
  int n = substeps(dt);
  world_->stepSimulation(dt, n, dt / static_cast<float>(n));
  writeBack();
  reportTriggers();
}

}  // namespace engine
