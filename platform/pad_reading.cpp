// Values inside a dead zone read as 0 and the rest is rescaled to reach 1; the d-pad
// steers fully, A and B press their pedal fully.
#include "platform/pad_reading.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Subtracting the zone before dividing makes the output start from 0 at the zone's edge instead of
// jumping: with zone 0.15, an input of -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and copysign
// turns it back to -0.5. The cap holds inputs beyond full travel at 1. The zone must stay below 1.
float deadZone(float v, float zone) {
  float m = std::fabs(v);
  if (m < zone) return 0;
  return std::copysign(std::min((m - zone) / (1 - zone), 1.0f), v);
}

// Order matters: padAxisNamed casts an index here straight to PadAxis, so each name must sit at
// its enumerator's value.
constexpr std::string_view kAxisNames[kPadAxes] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// Indexed by PadButton in the same way.
constexpr std::string_view kButtonNames[kPadButtons] = {"a",
                                                        "b",
                                                        "x",
                                                        "y",
                                                        "back",
                                                        "guide",
                                                        "start",
                                                        "leftstick",
                                                        "rightstick",
                                                        "leftshoulder",
                                                        "rightshoulder",
                                                        "dpup",
                                                        "dpdown",
                                                        "dpleft",
                                                        "dpright"};

}  // namespace

DriverPad readDriverPad(const PadState& pad) {
  DriverPad d;
  d.steer = deadZone(pad.axis(PadAxis::LeftX), kStickDeadZone);
  // The d-pad replaces the stick's value rather than adding to it; with both directions down,
  // right wins because it is tested last.
  if (pad.button(PadButton::DpadLeft)) d.steer = -1;
  if (pad.button(PadButton::DpadRight)) d.steer = 1;
  // The stronger of trigger and button counts. accelerateHeld() compares this rescaled value, so
  // the raw trigger must pass 0.05 + 0.3 × 0.95 = 0.335.
  d.accelerate = std::max(deadZone(std::max(pad.axis(PadAxis::RightTrigger), 0.0f), kTriggerDeadZone),
                          pad.button(PadButton::A) ? 1.0f : 0.0f);
  d.brake = std::max(deadZone(std::max(pad.axis(PadAxis::LeftTrigger), 0.0f), kTriggerDeadZone),
                     pad.button(PadButton::B) ? 1.0f : 0.0f);
  d.start = pad.button(PadButton::Start);
  return d;
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<PadAxis> padAxisNamed(std::string_view name) {
  for (int i = 0; i < kPadAxes; ++i)
    if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
  return std::nullopt;
}

std::optional<PadButton> padButtonNamed(std::string_view name) {
  for (int i = 0; i < kPadButtons; ++i)
    if (kButtonNames[i] == name) return static_cast<PadButton>(i);
  return std::nullopt;
}

}  // namespace engine
