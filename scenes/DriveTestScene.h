// "DriveTest": a proving ground for the taxi. A long flat road loop with kerbs and a
// slope, one taxi (the first of the garage's, "TaxiClassic") with its controls, the
// chase camera ("RCCCamera") and the trailing camera, the screen pieces the car needs
// (the game-play controller's speed text, the game-state flags, the audio manager), and
// the ambient world: the day-and-night sky with its clock, the garage's paint, blinking
// lights, a bobbing arrow, a car parking and a tree that makes way for the camera.
// It needs a physics world in the engine to drive.
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildDriveTest(engine::Engine& e);

}  // namespace scenes
