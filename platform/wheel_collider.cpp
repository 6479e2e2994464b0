// Wheel colliders: their read-outs (spin, pose) from the state the physics world keeps
// in them, and entering and leaving the world.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/physics.h"

namespace engine {

// Derives a wheel's read-outs from its settings and from state_.value, which this code only reads.
// The spin is in radians per second, so 2π comes out as 60 rpm. worldPose goes through steerAt, so
// the pose shows the speed-reduced steering angle. Activation and detaching share one path,
// onActiveChanged.
float WheelCollider::rpm() const { return state_.value.spin * 60.0f / (2.0f * kPi); }

float WheelCollider::torqueShare(float rollingSpeed) const {
  float end = torqueFadeEnd;
  // Written as !(end > 0) so that NaN is caught too; without a usable end the torque never fades.
  if (!(end > 0) || !std::isfinite(end)) return 1;
  float start = std::isfinite(torqueFadeStart) ? std::clamp(torqueFadeStart, 0.0f, end) : 0.0f;
  float s = std::fabs(rollingSpeed);
  if (s >= end) return 0;
  if (s <= start) return 1;
  // Start lies below end here, so the divisor is positive: from 10 to 30, a speed of 25 gives 5 /
  // 20 = 0.25.
  return (end - s) / (end - start);
}

float WheelCollider::steerAt(float forwardSpeed) const {
  float angle = std::isfinite(steerAngle) ? steerAngle : 0.0f;
  if (!(steerFadeSpeed > 0) || !std::isfinite(steerFadeSpeed) || !std::isfinite(forwardSpeed)) return angle;
  float r = forwardSpeed / steerFadeSpeed;
  // At steerFadeSpeed the angle is halved, at twice that speed it is a fifth: 30 becomes 15, then
  // 6. Squaring makes reversing count alike.
  return angle / (1.0f + r * r);
}

void WheelCollider::worldPose(Vec3& position, Quat& rotation) const {
  const WheelState& s = state_.value;
  SceneObject& o = object();
  // Until the wheel has been simulated it hangs at full suspension travel.
  float travel = s.simulated ? s.springLength : std::max(0.0f, suspensionDistance);
  // Turned as far as the wheel really is at the speed of the last step.
  Quat turn = o.rotation() * Quat::angleAxis(steerAt(s.forwardSpeed), Vec3::up());
  position = o.transformPoint(center) - o.up() * travel;
  // Spin is applied inside the steering turn, so the wheel rolls about its already steered axle.
  rotation = (turn * Quat::angleAxis(s.spinAngle, Vec3::right())).normalized();
}

RigidBody* WheelCollider::attachedBody() const { return bodyAbove(object()); }

void WheelCollider::onActiveChanged(bool nowActive) { followActivity(*this, world_, nowActive); }

void WheelCollider::onDetached() { onActiveChanged(false); }

void WheelCollider::report(nlohmann::ordered_json& out) const {
  out["rpm"] = rpm();
  out["grounded"] = state_.value.grounded;
}

// Visits the settings only; nothing from state_ is included.
void WheelCollider::fields(FieldVisitor& v) {
  v("motorTorque", motorTorque);
  v("brakeTorque", brakeTorque);
  v("steerAngle", steerAngle);
  v("center", center);
  v("radius", radius);
  v("suspensionDistance", suspensionDistance);
  v("spring", spring);
  v("damper", damper);
  v("mass", mass);
  v("forwardFriction", forwardFriction);
  v("sidewaysFriction", sidewaysFriction);
  v("peakSlipAngle", peakSlipAngle);
  v("rollingResistance", rollingResistance);
  v("torqueFadeStart", torqueFadeStart);
  v("torqueFadeEnd", torqueFadeEnd);
  v("steerFadeSpeed", steerFadeSpeed);
}

}  // namespace engine
