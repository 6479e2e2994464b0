// The main menu (see MainMenuScene.cpp).
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildMainMenu(engine::Engine& e);

}  // namespace scenes
