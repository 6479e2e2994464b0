// A game controller, read as a driver's controls: the left stick (or the d-pad) steers,
// the right trigger (or A) accelerates, the left trigger (or B) brakes, Start pauses.
// The first controller plugged in is used; others wait their turn.
#pragma once

#include <SDL2/SDL.h>

namespace engine {

struct GamepadState {
  bool connected = false;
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
