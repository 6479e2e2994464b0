// The mode screen (see LevelModesScene.cpp).
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildLevelModes(engine::Engine& e);

}  // namespace scenes
