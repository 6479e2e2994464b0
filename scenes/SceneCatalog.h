// Every scene of the game, by name, in build order.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace scenes {

void registerAll(engine::SceneRegistry& registry);
// The scene the game opens with.
const char* firstScene();
// The scenes built on a town (buildTownScene), whose navigation tiles the build bakes.
const std::vector<std::string>& townScenes();

}  // namespace scenes
