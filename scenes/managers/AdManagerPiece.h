// The ad manager as every scene that holds it has it (the first one stays, later copies
// remove themselves), with its two ad-break overlay templates.
#pragma once

#include "platform/engine.h"

class MyAdmobAds_Manager;

namespace scenes {

MyAdmobAds_Manager& addAdManager(engine::Engine& e);

}  // namespace scenes
