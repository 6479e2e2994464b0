// Writing the store from Xlib's error handlers (see display_loss.h).
#include "platform/sdl/display_loss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

#ifdef __EMSCRIPTEN__
// The browser's page has no X server.
void DisplayLoss::watch(Engine&) {}
void DisplayLoss::stopWatching() {}
#else
namespace {

// Xlib's handler types, with its Display and XErrorEvent left opaque.
using ConnectionHandler = int (*)(void* display);
using ErrorHandler = int (*)(void* display, void* event);
using SetConnectionHandler = ConnectionHandler (*)(ConnectionHandler);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

Engine* watched = nullptr;
ErrorHandler previousError = nullptr;  // SDL's or Xlib's own, which ends the process

bool saveNow() { return watched && watched->prefs().flushIfDirty(); }

[[noreturn]] int onConnectionLost(void*) {
  const bool saved = saveNow();
  std::fflush(stdout);  // a script's answers so far
  std::fprintf(stderr, "curbside: the connection to the display was lost; %s\n",
               saved ? "the game is saved" : "the game could not be saved");
  // Not exit(): what runs at exit would talk to the display that is gone.
  ::_exit(saved ? 0 : 1);
}

// A request about a window that another program destroyed fails here; what follows is the
// handler that was there before, which ends the game.
int onError(void* display, void* event) {
  saveNow();
  return previousError ? previousError(display, event) : 0;
}

}  // namespace

void DisplayLoss::watch(Engine& engine) {
  void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  auto setConnection = reinterpret_cast<SetConnectionHandler>(::dlsym(xlib, "XSetIOErrorHandler"));
  auto setError = reinterpret_cast<SetErrorHandler>(::dlsym(xlib, "XSetErrorHandler"));
  watched = &engine;
  if (setConnection) setConnection(&onConnectionLost);
  if (setError) {
    // A second window in one process finds ours already there: it must not become the one after itself.
    const ErrorHandler before = setError(&onError);
    if (before != &onError) previousError = before;
  }
  ::dlclose(xlib);  // SDL keeps it loaded; NOLOAD only counted another user
}

void DisplayLoss::stopWatching() { watched = nullptr; }
#endif

}  // namespace engine
