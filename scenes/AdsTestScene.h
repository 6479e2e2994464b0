// A small scene that holds the ad manager and nothing else, for playing the advertising
// flows through the script protocol.
#pragma once

#include "platform/engine.h"

namespace scenes {

void buildAdsTest(engine::Engine& e);

}  // namespace scenes
