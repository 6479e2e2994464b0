// What every scene the game builds must hold once it is built, checked as wiring
// (platform/wiring.h): every button and every slider calls something. A widget wired to
// nothing would sit on screen and do nothing when touched; in the tests and in debug
// builds the scene stops the program instead, naming the widget.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

namespace scenes {

void checkWidgetsCallSomething(engine::Engine& e);

// A scene builder followed by the checks above. The builder starts from the default
// render settings: each scene sets its own sky, ambient light, fog and shadow reach, and
// none is left over from the screen before (the garage's thick fog in the town).
template <void (*Build)(engine::Engine&)>
void checked(engine::Engine& e) {
  engine::RenderSettings::reset();
  Build(e);
  checkWidgetsCallSomething(e);
}

}  // namespace scenes
