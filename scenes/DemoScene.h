// A small scene that shows the engine at work until the town exists: a counter on a
// panel, a button that adds coins to the store, and the run's state flags.
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildDemo(engine::Engine& e);

}  // namespace scenes
