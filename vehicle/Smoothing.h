// The smoothing the cameras use: a critically damped spring towards a target (smooth-damp),
// the same for angles in degrees going the short way round (smooth-damp-angle), and the
// limit of an orbit camera's pitch (clamp-angle). Pure functions: they touch nothing but
// their arguments, so the cameras' tests can check them number by number.
#pragma once

#include <limits>

namespace smoothing {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Moves `current` towards `target` as a damped spring that settles in about `smoothTime`
// seconds; `velocity` carries the spring's speed from one call to the next. Never passes
// the target: a step that would, lands on it and stops.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// smoothDamp on an angle in degrees: heads for the target by the shorter way round, so
// 350 -> 10 goes through 360 (that is 0), never back through 180.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// The wrapped difference target - current, in -180..180.
float deltaAngle(float current, float target);

// Brings an angle that has wound once past +-360 back by a turn, then limits it to min..max.
float clampAngle(float angle, float min, float max);

}  // namespace smoothing
