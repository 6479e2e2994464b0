// The app's life events, answered as they are reported (see app_lifecycle.h).
#include "platform/sdl/app_lifecycle.h"

namespace engine {

AppLifecycle::AppLifecycle(Engine& engine) : engine_(engine), gameThread_(SDL_ThreadID()) {
  SDL_SetEventFilter(&AppLifecycle::filter, this);
}

AppLifecycle::~AppLifecycle() { SDL_SetEventFilter(nullptr, nullptr); }

// 0 drops the event from the queue: it has been answered.
int AppLifecycle::filter(void* self, SDL_Event* e) {
  auto* lifecycle = static_cast<AppLifecycle*>(self);
  return SDL_ThreadID() == lifecycle->gameThread_ && lifecycle->handle(*e) ? 0 : 1;
}

bool AppLifecycle::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: engine_.enterBackground(); return true;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: engine_.enterForeground(); return true;
    case SDL_APP_TERMINATING:
    case SDL_APP_LOWMEMORY:  // a system short of memory ends background apps first
      engine_.prefs().flushIfDirty();
      return true;
    default: return false;
  }
}

}  // namespace engine
