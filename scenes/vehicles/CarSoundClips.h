// The taxi's own sounds, made in code as the music is: an engine note and a tyre squeal
// to loop (the car's scripts bend their pitch and volume), and a crash. Each is rendered
// the first time a scene asks for it and shared from then on; all three together take
// well under a millisecond to make.
#pragma once

#include "platform/audio.h"

namespace scenes {

// A four-cylinder's note at 50 Hz (a pitch of 1 is the idle's 1500 rpm), 0.4 s to loop.
engine::ClipRef engineNote();
// Rubber sliding on asphalt: a wavering whine over hiss, 0.4 s to loop.
engine::ClipRef tyreSqueal();
// A bump into something solid: a thud, crunching noise and a metal clank, 0.7 s.
engine::ClipRef crashSound();

}  // namespace scenes
