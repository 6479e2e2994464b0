// The wheels of one car body: raycast suspension and tyres, run before each world step.
//
// Suspension: each wheel casts a ray down its object's axis from `center`, as long as
// the travel plus the radius. Where it meets the ground the spring (from full extension)
// and the damper (on the speed of compression) push the body up along the ground's
// normal; that push is the tyre's load.
//
// Tyres: the wheel rolls with the road. Along the wheel, motor torque drives and brake
// torque plus rolling resistance hold the contact patch still; across it, the grip grows
// with the slip angle up to `peakSlipAngle` and is full when nearly standing. Both share
// one friction ellipse (forward and sideways friction times the load). Everything is
// solved as impulses on the body's velocity for the coming step, a few rounds over all
// wheels so that they settle together: the brake's part can stop the patch but never
// push it backwards, so the car halts without creeping, and motor and brake on one
// wheel simply add up (a drive weaker than the brake holds still).
//
// Torque beyond the tyre's grip is lost rather than spinning the wheel; a wheel in the
// air spins up with the motor and down with the brake. The motor's torque follows the
// wheel's curve (falling with rolling speed) and the steer angle narrows with speed,
// both as the wheel collider says.
#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/physics_records.h"

namespace engine::bullet {

class WheelSolver {
 public:
  explicit WheelSolver(btCollisionWorld& world) : world_(world) {}

  // Casts the rays of `body`'s wheels and, for a dynamic body, changes its velocity by
  // what the wheels do during the coming step of `dt` seconds.
  void step(BodyRecord& body, float dt, const btVector3& gravity);

  static constexpr int kRounds = 8;              // solver rounds over all wheels
  static constexpr float kStandingSpeed = 2.0f;  // m/s below which sideways grip is full
  static constexpr float kSlipReference = 0.5f;  // m/s, least speed a slip angle is taken at
  static constexpr float kStandingSpin = 1e-3f;  // rad/s below which a rolling wheel stands

 private:
  // One wheel during a step.
  struct Contact {
    WheelRecord* wheel = nullptr;
    bool grounded = false;
    float radius = 0, travel = 0;
    btVector3 up{0, 0, 0}, mount{0, 0, 0}, point{0, 0, 0}, normal{0, 1, 0};
    btVector3 forward{0, 0, 0}, side{0, 0, 0};  // along and across the wheel, in the ground's plane
    btVector3 arm{0, 0, 0};                     // contact point from the body's centre of mass
    btRigidBody* ground = nullptr;              // the body under the wheel, if any
    float springLength = 0, load = 0;
    float massForward = 0, massSide = 0;    // effective masses of the body at the patch
    float lowForward = 0, highForward = 0;  // range of the impulse along the wheel
    float sideLimit = 0;                    // bound of the impulse across it
    float gripForward = 0, gripSide = 0;    // friction ellipse, as impulses
    float impulseForward = 0, impulseSide = 0;
  };
  void castRay(WheelRecord& w, const btRigidBody& self, Contact& c);
  btCollisionWorld& world_;
  std::vector<Contact> contacts_;
};

}  // namespace engine::bullet
