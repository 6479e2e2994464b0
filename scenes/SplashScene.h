// The splash screen (see SplashScene.cpp).
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildSplash(engine::Engine& e);

}  // namespace scenes
