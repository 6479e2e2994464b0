// The consent screen, the first scene of the app (see ConsentScene.cpp).
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildConsent(engine::Engine& e);

}  // namespace scenes
