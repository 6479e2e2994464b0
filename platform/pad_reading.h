// A game controller read as a driver's controls: the left stick (or the d-pad) steers,
// the right trigger (or A) accelerates, the left trigger (or B) brakes, Start pauses.
// The same reading serves the window's controller and a script's `pad` commands.
#pragma once

#include <optional>
#include <string_view>

#include "platform/input.h"

namespace engine {

// The controller's thresholds, in one place.
inline constexpr float kStickDeadZone = 0.15f;      // the stick reads 0 inside this
inline constexpr float kTriggerDeadZone = 0.05f;    // a trigger reads 0 inside this
inline constexpr float kPedalPressedAbove = 0.3f;   // a trigger past this holds its pedal
inline constexpr float kSteerPressedAbove = 0.35f;  // the stick past this holds left or right

struct DriverPad {
  float steer = 0;       // -1 full left .. 1 full right, with a dead zone
  float accelerate = 0;  // 0..1
  float brake = 0;       // 0..1
  bool start = false;
  bool accelerateHeld() const { return accelerate > kPedalPressedAbove; }
  bool brakeHeld() const { return brake > kPedalPressedAbove; }
  bool leftHeld() const { return steer < -kSteerPressedAbove; }
  bool rightHeld() const { return steer > kSteerPressedAbove; }
};

DriverPad readDriverPad(const PadState& pad);

// SDL's game-controller names ("leftx", "righttrigger", "start", "dpleft", ...).
std::optional<PadAxis> padAxisNamed(std::string_view name);
std::optional<PadButton> padButtonNamed(std::string_view name);

}  // namespace engine
