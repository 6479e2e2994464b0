// Stick values inside the dead zone read as 0 and the rest is rescaled to reach 1.
#include "platform/sdl/gamepad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps one controller open and turns its raw axes and buttons into a GamepadState. handle() has
// to be given SDL's device events, since pad_ is opened and closed there; without a pad read()
// returns the default, disconnected state. Raw axes run from -32768 to 32767, so the low end lands
// just past -1 and deadZone() clamps it.
float axis(SDL_GameController* p, SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(p, a) / 32767.0f; }

// With zone 0.15, -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and the sign goes back on: -0.5.
float deadZone(float v, float zone) {
  float m = std::fabs(v);
  if (m < zone) return 0;
  return std::copysign(std::min((m - zone) / (1 - zone), 1.0f), v);
}

}  // namespace

Gamepad::~Gamepad() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void Gamepad::handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED && !pad_) {
    pad_ = SDL_GameControllerOpen(e.cdevice.which);
    // The added event carries a device index but the removed event an instance id, so the id is
    // kept for matching.
    if (pad_) id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && pad_ && e.cdevice.which == id_) {
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    id_ = -1;
  }
}

GamepadState Gamepad::read() const {
  GamepadState s;
  if (!pad_) return s;
  s.connected = true;
  s.steer = deadZone(axis(pad_, SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone);
  if (SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) s.steer = -1;
  if (SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) s.steer = 1;
  s.accelerate = std::max(deadZone(axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), kTriggerDeadZone),
                          SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_A) ? 1.0f : 0.0f);
  s.brake = std::max(deadZone(axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT), kTriggerDeadZone),
                     SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_B) ? 1.0f : 0.0f);
  s.start = SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_START) != 0;
  return s;
}

}  // namespace engine
