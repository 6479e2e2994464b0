// A button calls something through its click or its pointer events (the pedals only
// hear down and up); a slider through its value change. The walk covers every object,
// active or not, so a panel that opens later is checked too.
#include "scenes/SceneChecks.h"

#include <string>

#include "platform/ui.h"
#include "platform/wiring.h"

namespace scenes {

void checkWidgetsCallSomething(engine::Engine& e) {
  e.findObject([](engine::SceneObject& o) {
    if (auto* b = o.get<engine::Button>()) {
      bool calls = !b->onClick.empty() || !b->onPointerDown.empty() || !b->onPointerUp.empty();
      if (!calls) CURBSIDE_WIRED(false, ("the button " + o.name() + " calls nothing").c_str());
    }
    if (auto* s = o.get<engine::Slider>()) {
      if (s->onValueChanged.empty()) CURBSIDE_WIRED(false, ("the slider " + o.name() + " calls nothing").c_str());
    }
    return false;  // walk on
  });
}

}  // namespace scenes
