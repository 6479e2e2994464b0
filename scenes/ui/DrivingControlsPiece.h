// The on-screen driving controls of a landscape 1280x720 screen, wired to the
// control-scheme manager: steering (left and right buttons, or the steering wheel) on
// the left, the accelerator and brake pedals on the right, the brake of the tilt scheme
// on the left, the forward/reverse toggle above the pedals and the scheme button at the
// top right. The accelerator also carries ButtonInput, which the fuel gauge reads.
#pragma once

#include "platform/engine.h"

class parado_manger;

namespace scenes {

struct DrivingControls {
  parado_manger* manager;
  engine::SceneObject* accelerator;  // the pedal with ButtonInput
};

// Builds the manager (object "ControlsManager") and its widgets under `canvas`.
DrivingControls addDrivingControls(engine::Engine& e, engine::SceneObject& canvas);

}  // namespace scenes
