// The spring is the usual closed form of a critically damped oscillator, with the
// exponential replaced by a cubic that is exact enough for camera steps.
#include "vehicle/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace smoothing {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  float change = std::max(-maxChange, std::min(current - target, maxChange));
  float t = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = t + (change + temp) * e;
  // Passed the target: stop on it.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

float deltaAngle(float current, float target) {
  float diff = target - current;
  float r = std::clamp(diff - std::floor(diff / 360.0f) * 360.0f, 0.0f, 360.0f);
  return r > 180.0f ? r - 360.0f : r;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float clampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::min(std::max(angle, min), max);  // min beyond max: max wins
}

}  // namespace smoothing
