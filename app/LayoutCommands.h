// Script commands about where things are on the screen: `screen W H` sets the screen's
// size in pixels (headless: the size the game is told; in a window, the window's), and
// `layout TARGET [CHILD]` and `banners` say where a widget (or TARGET's child of that
// name) and the banners on screen lie on the canvas for that size, with a text's width.
// Layout tests at several aspect ratios use them.
#pragma once

#include "app/ScriptSession.h"
#include "platform/engine.h"

namespace engine {
class SdlPlatform;
}

namespace curbside {

// The sizes a script may give the screen or the window, in pixels each way: a picture of the
// largest takes 256 MB, not the gigabytes a window of any size a driver accepts would.
inline constexpr int kSmallestScreen = 64, kLargestScreen = 8192;

// `window` may be null (the headless runner).
void addLayoutCommands(engine::Engine& engine, ScriptSession& session, engine::SdlPlatform* window);

}  // namespace curbside
