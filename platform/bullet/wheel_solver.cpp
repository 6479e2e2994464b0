// Raycast suspension and tyre impulses (the model is described in wheel_solver.h).
//
// The body's velocity is taken as it will be after this step's gravity, so that the
// tyres also hold what gravity adds (a car braked on a slope stays put); the result,
// less that gravity, is written back before Bullet steps the world.
#include "platform/bullet/wheel_solver.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {

// The closest solid thing below a wheel: not the car itself, not a trigger.
struct WheelRay final : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject& self)
      : ClosestRayResultCallback(from, to), self_(&self) {
    m_collisionFilterGroup = kWheelRayGroup;
    m_collisionFilterMask = kWheelRayMask;
  }
  // The base class tests the group and mask set in the constructor; what passes must then be
  // another object than the car's own and one that gives a contact response, which triggers do
  // not.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != self_ && o->hasContactResponse();
  }
  const btCollisionObject* self_;
};

// An infinite or NaN setting would spread through the impulses into the body's velocity, so
// callers pass settings through here before clamping their range.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Bullet wants the point as an offset from the centre of mass. A null body counts as ground at
// rest.
btVector3 velocityAt(const btRigidBody* body, const btVector3& point) {
  if (!body) return btVector3(0, 0, 0);
  return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

// 1 / (how much velocity along `dir` at `arm` one unit of impulse there gives).
float effectiveMass(float invMass, const btMatrix3x3& invInertia, const btVector3& arm, const btVector3& dir) {
  // With no inverse inertia only the mass counts: an inverse mass of 0.001 gives 1000. Zero
  // mobility gives 0, so no impulse is asked for.
  btVector3 t = arm.cross(dir);
  float k = invMass + t.dot(invInertia * t);
  return k > 0 ? 1.0f / k : 0.0f;
}

}  // namespace

void WheelSolver::castRay(WheelRecord& w, const btRigidBody& self, Contact& c) {
  WheelCollider& wheel = *w.wheel;
  SceneObject& o = wheel.object();
  c.wheel = &w;
  // The radius stays above zero because torques and speeds are divided by it later.
  c.radius = std::max(0.01f, finiteOr(wheel.radius, 0.35f));
  c.travel = std::max(0.0f, finiteOr(wheel.suspensionDistance, 0.0f));
  c.up = toBt(o.up());
  c.mount = toBt(o.transformPoint(wheel.center));
  float reach = c.travel + c.radius;
  btVector3 to = c.mount - c.up * reach;
  WheelRay ray(c.mount, to, self);
  world_.rayTest(c.mount, to, ray);
  c.grounded = ray.hasHit();
  // Set before the early return, so that a wheel in the air hangs at full travel.
  c.springLength = c.travel;
  c.ground = nullptr;
  if (!c.grounded) return;
  // With travel 0.3 and radius 0.35 the reach is 0.65; a hit at fraction 0.8 is 0.52 away and
  // leaves a spring length of 0.17.
  float distance = ray.m_closestHitFraction * reach;
  c.point = ray.m_hitPointWorld;
  c.normal = ray.m_hitNormalWorld.normalized();
  if (c.normal.dot(c.up) < 0) c.normal = -c.normal;  // met a face from behind
  c.springLength = std::clamp(distance - c.radius, 0.0f, c.travel);
  // A hit object that is no rigid body leaves `ground` null and is treated as standing still.
  if (auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject))) c.ground = body;
}

// The passes depend on their order: suspension gives the loads, the loads bound the tyre impulses,
// the rounds solve these, and the wheel states read the results. Until the solved velocity is
// written back, all changes go to the local `v` and `w`.
void WheelSolver::step(BodyRecord& record, float dt, const btVector3& gravity) {
  btRigidBody& body = *record.body;
  const bool dynamic = !record.kinematic();
  const btVector3 com = body.getCenterOfMassPosition();
  btVector3 v = body.getLinearVelocity() + (dynamic ? gravity * dt : btVector3(0, 0, 0));
  btVector3 w = body.getAngularVelocity();
  const float invMass = dynamic ? body.getInvMass() : 0.0f;
  btMatrix3x3 invInertia = body.getInvInertiaTensorWorld();
  // With a zero tensor, impulses leave `w` alone and the effective masses count no rotation.
  if (record.component->freezeRotation() || !dynamic) invInertia.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
  auto push = [&](const btVector3& impulse, const btVector3& arm) {
    v += impulse * invMass;
    w += invInertia * arm.cross(impulse);
  };

  contacts_.resize(record.wheels.size());
  for (std::size_t i = 0; i < record.wheels.size(); ++i) {
    Contact& c = contacts_[i];
    // The entries are reused between steps, so they are reset: accumulated impulses must start at
    // zero, and a zero `forward` marks a wheel without tyre set-up.
    c = Contact{};
    castRay(*record.wheels[i], body, c);
    if (!c.grounded) continue;
    WheelCollider& wheel = *c.wheel->wheel;
    c.arm = c.point - com;
    btVector3 relative = v + w.cross(c.arm) - velocityAt(c.ground, c.point);
    // Travel 0.3 plus radius 0.35, with the ground 0.5 below the mount, gives 0.15. This is not
    // capped at the travel, so the spring keeps stiffening past its stop.
    float compression = c.travel + c.radius - (c.mount - c.point).dot(c.up);
    float compressionSpeed = -relative.dot(c.up);
    float spring = std::max(0.0f, finiteOr(wheel.spring, 0));
    float damper = std::max(0.0f, finiteOr(wheel.damper, 0));
    // The outer bound keeps the damper from pulling the car down on rebound: a spring force of
    // 4500 with a damper force of -6000 gives 0, not -1500.
    c.load = std::max(0.0f, spring * std::max(0.0f, compression) + damper * compressionSpeed);
    // Applied at once, so the next wheel's damper already sees this push.
    if (dynamic) push(c.normal * (c.load * dt), c.arm);
  }

  // Tyre set-up: directions, effective masses and the bounds of each impulse.
  for (Contact& c : contacts_) {
    if (!c.grounded || c.load <= 0 || !dynamic) continue;
    WheelCollider& wheel = *c.wheel->wheel;
    SceneObject& o = wheel.object();
    btVector3 relative = v + w.cross(c.arm) - velocityAt(c.ground, c.point);
    float steer = wheel.steerAt(relative.dot(toBt(o.forward())));
    btVector3 heading = toBt(o.rotation() * (Quat::angleAxis(steer, Vec3::up()) * Vec3::forward()));
    // The heading is flattened into the ground's plane, so that tyre impulses do not add to the
    // load.
    c.forward = heading - c.normal * heading.dot(c.normal);
    if (c.forward.length2() < 1e-8f) continue;  // wheel standing on its side
    c.forward.normalize();
    c.side = c.normal.cross(c.forward);
    c.massForward = effectiveMass(invMass, invInertia, c.arm, c.forward);
    c.massSide = effectiveMass(invMass, invInertia, c.arm, c.side);

    float alongSpeed = relative.dot(c.forward), acrossSpeed = relative.dot(c.side);
    float motor = finiteOr(wheel.motorTorque, 0);
    if (motor * alongSpeed > 0) motor *= wheel.torqueShare(alongSpeed);  // the curve fades driving, not holding
    float drive = motor / c.radius * dt;
    float hold = (std::max(0.0f, finiteOr(wheel.brakeTorque, 0)) / c.radius +
                  std::max(0.0f, finiteOr(wheel.rollingResistance, 0)) * c.load) *
                 dt;
    // Drive 5 with hold 8 allows -3 to 13, which includes 0, so a resting car stays. Drive 10 with
    // hold 4 allows 6 to 14, so it must move off.
    c.lowForward = drive - hold;
    c.highForward = drive + hold;
    c.gripForward = std::max(0.0f, finiteOr(wheel.forwardFriction, 0)) * c.load * dt;
    c.gripSide = std::max(0.0f, finiteOr(wheel.sidewaysFriction, 0)) * c.load * dt;
    float peak = std::max(0.1f, finiteOr(wheel.peakSlipAngle, 8.0f)) * kDegToRad;
    // The least forward speed keeps a tiny sideways drift near rest from reading as a slip of 90
    // degrees.
    float slipAngle = std::atan2(std::fabs(acrossSpeed), std::max(std::fabs(alongSpeed), kSlipReference));
    float standing = std::clamp(1.0f - std::fabs(alongSpeed) / kStandingSpeed, 0.0f, 1.0f);
    // At 0.5 m/s `standing` is 0.75, so a slip angle of half the peak still gets 0.75 of the grip,
    // not 0.5.
    c.sideLimit = c.gripSide * std::max(std::min(1.0f, slipAngle / peak), standing);
  }

  // A few rounds of sequential impulses over the wheels.
  if (dynamic) {
    for (int round = 0; round < kRounds; ++round) {
      for (Contact& c : contacts_) {
        if (!c.grounded || c.load <= 0 || c.forward.isZero()) continue;
        btVector3 relative = v + w.cross(c.arm) - velocityAt(c.ground, c.point);
        // The clamp is on the running total, not on this round's change, so a later round can take
        // back what an earlier one gave.
        float along =
            std::clamp(c.impulseForward - relative.dot(c.forward) * c.massForward, c.lowForward, c.highForward);
        float across = std::clamp(c.impulseSide - relative.dot(c.side) * c.massSide, -c.sideLimit, c.sideLimit);
        // Without grip, any impulse gets a huge ratio, which the ellipse then shrinks to almost
        // nothing.
        float f = c.gripForward > 0 ? along / c.gripForward : (along != 0 ? 1e9f : 0.0f);
        float s = c.gripSide > 0 ? across / c.gripSide : (across != 0 ? 1e9f : 0.0f);
        float ellipse = f * f + s * s;
        if (ellipse > 1) {
          // Ratios of 0.9 and 0.8 sum to 1.45 when squared; both impulses shrink by about 0.83,
          // keeping their direction relative to the ellipse.
          float shrink = 1.0f / std::sqrt(ellipse);
          along *= shrink;
          across *= shrink;
        }
        // Only the difference is pushed, since `v` and `w` already carry the previous total.
        push(c.forward * (along - c.impulseForward) + c.side * (across - c.impulseSide), c.arm);
        c.impulseForward = along;
        c.impulseSide = across;
      }
    }
    // What the wheels push the body with, they push the ground back with.
    for (Contact& c : contacts_) {
      if (!c.grounded || !c.ground || c.ground->isStaticOrKinematicObject()) continue;
      btVector3 total = c.normal * (c.load * dt) + c.forward * c.impulseForward + c.side * c.impulseSide;
      c.ground->applyImpulse(-total, c.point - c.ground->getCenterOfMassPosition());
      // A sleeping body would not move from the impulse alone.
      c.ground->activate();
    }
    body.setLinearVelocity(v - gravity * dt);
    body.setAngularVelocity(w);
  }

  // Spin and what the wheel shows.
  for (Contact& c : contacts_) {
    WheelCollider& wheel = *c.wheel->wheel;
    WheelState& st = *c.wheel->state;
    st.simulated = true;
    st.grounded = c.grounded;
    st.springLength = c.springLength;
    st.load = c.load;
    btVector3 mountVelocity = dynamic ? v + w.cross(c.mount - com) : body.getVelocityInLocalPoint(c.mount - com);
    st.forwardSpeed = mountVelocity.dot(toBt(wheel.object().forward()));
    if (c.grounded) {
      btVector3 bodyVelocity = dynamic ? v + w.cross(c.point - com) : body.getVelocityInLocalPoint(c.point - com);
      btVector3 relative = bodyVelocity - velocityAt(c.ground, c.point);
      btVector3 heading = c.forward;
      // A grounded wheel without load, or on a body that is not dynamic, skipped the tyre set-up,
      // so its heading is worked out here.
      if (heading.isZero()) {
        Quat turn = Quat::angleAxis(wheel.steerAt(st.forwardSpeed), Vec3::up());
        heading = toBt(wheel.object().rotation() * (turn * Vec3::forward()));
      }
      st.spin = relative.dot(heading) / c.radius;
      if (std::fabs(st.spin) < kStandingSpin) st.spin = 0;  // reads 0 at rest, never -0.0001
      st.contactPoint = toVec(c.point);
      st.contactNormal = toVec(c.normal);
      st.forwardForce = c.impulseForward / dt;
      st.sidewaysForce = c.impulseSide / dt;
      st.sidewaysSpeed = relative.dot(c.normal.cross(heading));
    } else {
      // The inertia of a solid disc, half the mass times the radius squared: 20 and 0.35 give
      // 1.225.
      float inertia = 0.5f * std::max(0.1f, finiteOr(wheel.mass, 20.0f)) * c.radius * c.radius;
      float motor = finiteOr(wheel.motorTorque, 0);
      if (motor * st.spin > 0) motor *= wheel.torqueShare(st.spin * c.radius);
      st.spin += motor / inertia * dt;
      float slow = std::max(0.0f, finiteOr(wheel.brakeTorque, 0)) / inertia * dt;
      // The brake takes from the size of the spin and stops at zero, so it cannot reverse the
      // wheel: 0.5 less 0.8 gives 0.
      st.spin = std::copysign(std::max(0.0f, std::fabs(st.spin) - slow), st.spin);
      st.forwardForce = st.sidewaysForce = st.sidewaysSpeed = 0;
    }
    st.spinAngle = std::fmod(st.spinAngle + st.spin * dt * kRadToDeg, 360.0f);
    // `fmod` keeps the sign, so rolling backwards from 0 to -10 becomes 350.
    if (st.spinAngle < 0) st.spinAngle += 360.0f;
  }
}

}  // namespace engine::bullet
