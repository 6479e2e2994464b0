// "LevelSelect": the level mode's list of levels, a card for each in order, over a view
// of the harbour. Levels not yet reached are locked; a card opens its level's scene.
// Back returns to the vehicle store ("VehicleStore").
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildLevelSelect(engine::Engine& e);

}  // namespace scenes
