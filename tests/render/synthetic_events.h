// Finger and mouse events pushed into SDL's queue, as a player's hand would make them,
// for tests that play the window. Positions are window pixels from the top left.
#pragma once

#include <SDL2/SDL.h>

namespace render_test {

inline void pushFinger(Uint32 type, SDL_FingerID id, float x, float y, int windowW, int windowH, float dx = 0,
                       float dy = 0) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x / static_cast<float>(windowW);
  e.tfinger.y = y / static_cast<float>(windowH);
  e.tfinger.dx = dx / static_cast<float>(windowW);
  e.tfinger.dy = dy / static_cast<float>(windowH);
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  SDL_PushEvent(&e);
}

inline void pushMouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

inline void pushMouseMotion(int x, int y, int xrel, int yrel, bool buttonHeld) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  e.motion.state = buttonHeld ? SDL_BUTTON_LMASK : 0;
  SDL_PushEvent(&e);
}

inline void pushKey(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

}  // namespace render_test
