// "DriveTest": a proving ground for the taxi. A long flat road loop with kerbs and a
// slope, one taxi with its controls, the chase and trailing cameras, and the screen
// pieces the car needs (the game-play controller's speed text, the game-state flags,
// the audio manager). It needs a physics world in the engine to drive.
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildDriveTest(engine::Engine& e);

}  // namespace scenes
