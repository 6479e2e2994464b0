// The fixed numbers of the car controller and its steering schemes, in one place. The
// tuning that differs from car to car (forces, steer angle, turn rate) is set per car in
// the scenes; these hold for every car. Per-step rates are not scaled by time.
#pragma once

namespace car {

// ---- The motor force's ramp (from the base force F the car starts with) ----
inline constexpr float kMaxMotorForceFactor = 10.5f;        // MaxMotorForce = F x 10.5
inline constexpr float kMotorForceIncrementDivisor = 5200;  // MotorForceIncrement = F / 5200 per step
inline constexpr float kCoastFallIncrements = 30;           // coasting takes 30 increments a step

// ---- The pedals' rows ----
inline constexpr float kThrottle = 0.7f;          // throttle factor once the accelerator was pressed
inline constexpr float kCoastBrake = 750;         // brake torque on every wheel while coasting
inline constexpr float kCoastDamping = 0.5f;      // body damping while coasting
inline constexpr float kDriveSuspension = 0.3f;   // back springs while accelerating
inline constexpr float kCoastSuspension = 0.39f;  // back springs while coasting

// ---- Steering ----
inline constexpr float kTurnOutDivisor = 80;    // buttons: TurnForce / 80 a step out
inline constexpr float kTurnBackDivisor = 100;  // buttons: TurnForce / 100 x 1.3 a step back
inline constexpr float kTurnBackFactor = 1.3f;
inline constexpr float kWheelDegreesForFullLock = 540;  // steering wheel: degrees / 540, whatever its maximum
inline constexpr float kTiltDeadZone = 0.1f;            // tilt: |x| up to 0.1 g (edges included) steers nothing
inline constexpr float kTiltGain = 6;                   // tilt: 6 x the reading, limited to -1..1
// The player's tilt sensitivity (0 to 1, the settings' slider) scales the gain from a
// quarter of it (full lock at about 42 degrees of roll) to 1.75 times; the slider's
// middle, where it starts, gives the gain itself.
constexpr float tiltGain(float sensitivity) {
  float s = sensitivity < 0 ? 0 : sensitivity > 1 ? 1 : sensitivity;
  return kTiltGain * (0.25f + 1.5f * s);
}

// ---- The speed figure ----
inline constexpr float kSpeedFactor = 6;  // radius x 6 x rpm x 60 / 1000 (6, not 2 pi: shows about 4.5 % under km/h)

}  // namespace car
