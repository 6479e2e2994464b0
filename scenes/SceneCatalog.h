// Every scene of the game, by name, in build order.
#pragma once

#include "platform/engine.h"

namespace scenes {

void registerAll(engine::SceneRegistry& registry);
// The scene the game opens with.
const char* firstScene();

}  // namespace scenes
