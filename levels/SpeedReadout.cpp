// Read after the frame's updates, so the figure is this frame's.
#include "levels/SpeedReadout.h"

#include <cstdio>

void SpeedReadout::onAfterFrame() {
  engine::Text* shown = text.get();
  if (!shown) return;
  for (auto& v : vehicles) {
    SimpleCarController_new* car = v.get();
    if (!car || !car->object().activeInHierarchy()) continue;
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(car->CurrentSpeed));
    shown->text = digits;
    return;
  }
}
