// The window's X server going away under the game: the connection cut or the server killed,
// or the window destroyed by another program so that the next drawing into it fails. Xlib
// then calls a handler and ends the process (exit 1) without ever returning to the game, so
// the store's unsaved change would be lost. The handlers installed here write it first; a lost
// connection then ends the game as a quit signal does (exit 0 when saved, else 1).
// Xlib is loaded by SDL at run time, so its two handler setters are looked up in it, not linked.
#pragma once

#include "platform/engine.h"

namespace engine {

class DisplayLoss {
 public:
  // Watches for the loss while `engine` lives; does nothing when Xlib is not in the process.
  static void watch(Engine& engine);
  // The engine is going: the handlers (they stay with Xlib) no longer reach it.
  static void stopWatching();
};

}  // namespace engine
