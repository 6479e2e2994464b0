// The game's behaviours by class name, for the scene files: the engine's registry of
// components knows only its own; this adds every behaviour of the game to it.
#pragma once

#include "platform/component_registry.h"

namespace scenes {

void registerBehaviours(engine::ComponentRegistry& registry);

}  // namespace scenes
