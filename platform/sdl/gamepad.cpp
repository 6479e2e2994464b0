// Axes come as SDL gives them, scaled to -1..1 (triggers 0..1); the dead zones are the
// reading's (platform/pad_reading.cpp).
#include "platform/sdl/gamepad.h"

#include <algorithm>

namespace engine {

Gamepad::~Gamepad() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void Gamepad::handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED && !pad_) {
    pad_ = SDL_GameControllerOpen(e.cdevice.which);
    // An added event carries a device index but a removed event carries an instance id, so the id
    // is kept to recognise this pad's removal.
    if (pad_) id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && pad_ && e.cdevice.which == id_) {
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    id_ = -1;
  }
}

PadState Gamepad::read() const {
  PadState s;
  if (!pad_) return s;
  // The index doubles as SDL's axis number, so PadAxis must keep SDL's order for the trigger
  // lookup below to hit the right slots.
  for (int i = 0; i < kPadAxes; ++i) {
    float v = SDL_GameControllerGetAxis(pad_, static_cast<SDL_GameControllerAxis>(i)) / 32767.0f;
    // SDL's lowest value, -32768, divides to just under -1, so it is clamped.
    s.axes[i] = std::clamp(v, -1.0f, 1.0f);
  }
  for (PadAxis trigger : {PadAxis::LeftTrigger, PadAxis::RightTrigger})
    s.axes[static_cast<int>(trigger)] = std::max(s.axis(trigger), 0.0f);
  for (int i = 0; i < kPadButtons; ++i)
    s.buttons[i] = SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(i)) != 0;
  return s;
}

}  // namespace engine
