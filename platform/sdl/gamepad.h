// A game controller, read as a driver's controls: the left stick (or the d-pad) steers,
// the right trigger (or A) accelerates, the left trigger (or B) brakes, Start pauses.
// The first controller plugged in is used; others wait their turn.
#pragma once

#include <SDL2/SDL.h>

namespace engine {

// The controller's thresholds, in one place.
inline constexpr float kStickDeadZone = 0.15f;      // the stick reads 0 inside this
inline constexpr float kTriggerDeadZone = 0.05f;    // a trigger reads 0 inside this
inline constexpr float kPedalPressedAbove = 0.3f;   // a trigger past this holds its pedal (and arrow key)
inline constexpr float kSteerPressedAbove = 0.35f;  // the stick past this holds left or right

struct GamepadState {
  bool connected = false;
  // True where the state holds the pedals and steering buttons down.
  bool accelerateHeld() const { return accelerate > kPedalPressedAbove; }
  bool brakeHeld() const { return brake > kPedalPressedAbove; }
  bool leftHeld() const { return steer < -kSteerPressedAbove; }
  bool rightHeld() const { return steer > kSteerPressedAbove; }
  float steer = 0;       // -1 full left .. 1 full right, with a dead zone
  float accelerate = 0;  // 0..1
  float brake = 0;       // 0..1
  bool start = false;
};

class Gamepad {
 public:
  Gamepad() = default;
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  ~Gamepad();
  // Opens and closes controllers as SDL reports them.
  void handle(const SDL_Event& e);
  GamepadState read() const;

 private:
  SDL_GameController* pad_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace engine
