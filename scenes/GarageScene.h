// The garage (see GarageScene.cpp).
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildGarage(engine::Engine& e);

}  // namespace scenes
