// The phone's system telling the app that it goes to the background, comes back, or is being
// ended. SDL asks for these to be answered inside the call that reports them, before the
// system suspends the app, so they are taken by SDL's event filter, as they are reported:
// going away writes the store's unsaved change at once (Engine::enterBackground), and the
// system ending the app writes it too. The game is not made for threads, so the filter acts
// only when it is called on the game's thread (and then keeps the event out of the queue); a
// system that reports from another thread is answered from the queue, at the next frame.
#pragma once

#include <SDL2/SDL.h>

#include "platform/engine.h"

namespace engine {

class AppLifecycle {
 public:
  explicit AppLifecycle(Engine& engine);
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  // What the watch does with one event; true when it was one of the app's life events.
  bool handle(const SDL_Event& e);

 private:
  static int filter(void* self, SDL_Event* e);
  Engine& engine_;
  SDL_threadID gameThread_;
};

}  // namespace engine
