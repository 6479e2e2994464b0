// The audio manager as every scene holds it (the first one stays, later copies remove
// themselves): its two sound sources and every clip of the game.
#pragma once

#include "platform/engine.h"

class MyMusicGamePlayMannager;

namespace scenes {

MyMusicGamePlayMannager& addAudioManager(engine::Engine& e);

}  // namespace scenes
