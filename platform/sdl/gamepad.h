// The window's game controller: its axes and buttons as they are, for the engine's input
// (platform/pad_reading.h reads them as a driver's controls). The first controller
// plugged in is used; others wait their turn.
#pragma once

#include <SDL2/SDL.h>

#include "platform/input.h"

namespace engine {

class Gamepad {
 public:
  Gamepad() = default;
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  ~Gamepad();
  // Opens and closes controllers as SDL reports them.
  void handle(const SDL_Event& e);
  bool connected() const { return pad_ != nullptr; }
  // Every axis and button; all at rest while none is plugged in.
  PadState read() const;

 private:
  SDL_GameController* pad_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace engine
