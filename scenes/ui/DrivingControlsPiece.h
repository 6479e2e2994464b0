// The on-screen driving controls of a landscape 1280x720 screen, wired to the
// control-scheme manager: steering (left and right buttons, or the steering wheel) on
// the left, the accelerator and brake pedals on the right, the brake of the tilt scheme
// on the left, the forward/reverse toggle above the pedals and the scheme button at the
// top right, each an icon on a see-through plate. The accelerator also carries
// ButtonInput, which the fuel gauge reads. A game controller works the same controls
// (PadControls, on the manager's object).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

class parado_manger;
class PadControls;

namespace scenes {

struct DrivingControls {
  parado_manger* manager;
  engine::SceneObject* accelerator;  // the pedal with ButtonInput
  PadControls* pad;                  // a game controller's way to these controls; the screen adds what Start taps
};

// The smallest side of a control a thumb presses, in canvas units (9 mm on a phone).
inline constexpr float kMinTouch = 100;
inline constexpr engine::Color kControlPlate{0.08f, 0.09f, 0.12f, 0.42f}, kControlIcon{1, 1, 1, 0.92f};

// Builds the manager (object "ControlsManager") and its widgets under `canvas`.
DrivingControls addDrivingControls(engine::Engine& e, engine::SceneObject& canvas);

// A controller's Start taps the first of `buttons` (the screen's pause button, then its
// resume, found under `canvas` by name) that is on screen.
void setPadStart(PadControls& pad, engine::SceneObject& canvas, std::initializer_list<const char*> buttons);

// A button showing `icon` (iconShare of its short side) on a see-through plate of
// `plate` colour (round when square); the HUD's horn, radio and pause are made the same way.
engine::SceneObject& controlButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                   engine::RectLayout layout, const std::string& icon,
                                   engine::Color plate = kControlPlate, float iconShare = 0.62f);

}  // namespace scenes
