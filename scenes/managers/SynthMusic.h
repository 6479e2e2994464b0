// Music made in code: the menu tune and the twelve radio tunes, each a short loop with
// its own tempo, key and chord progression (bass, chords and a hi-hat), so the game
// ships no large music files.
#pragma once

#include "platform/audio.h"

namespace scenes {

engine::ClipRef menuMusic();
// Starts rendering every tune on a worker thread (about 40 ms of work), so that they are
// ready by the time the first screen's audio manager asks for them: the window's start
// calls it before it opens the display. Without it, the first tune asked for renders
// them all there and then.
void startMusicSynthesis();
// Radio tune `index` (0 to 11); the same index always gives the same tune.
engine::ClipRef radioMusic(int index);

}  // namespace scenes
