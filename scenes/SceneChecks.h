// What every scene the game builds must hold once it is built, checked as wiring
// (platform/wiring.h): every button and every slider calls something. A widget wired to
// nothing would sit on screen and do nothing when touched; in the tests and in debug
// builds the scene stops the program instead, naming the widget.
#pragma once

#include "platform/engine.h"

namespace scenes {

void checkWidgetsCallSomething(engine::Engine& e);

// A scene builder followed by the checks above.
template <void (*Build)(engine::Engine&)>
void checked(engine::Engine& e) {
  Build(e);
  checkWidgetsCallSomething(e);
}

}  // namespace scenes
