// Music made in code: the menu tune and the twelve radio tunes, each a short loop with
// its own tempo, key and chord progression (bass, chords and a hi-hat), so the game
// ships no large music files.
#pragma once

#include "platform/audio.h"

namespace scenes {

engine::ClipRef menuMusic();
// Radio tune `index` (0 to 11); the same index always gives the same tune.
engine::ClipRef radioMusic(int index);

}  // namespace scenes
