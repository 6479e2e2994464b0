// Presses go to the widgets' own pointer handlers, as the script's `down` and `up` do,
// so the pedal's record (ButtonInput, the controls' manager) is the one a finger sets.
// A pressed control that goes off screen (a scheme change, a panel over the HUD) is
// let go at once: nothing stays held behind the player's back.
#include "vehicle/PadControls.h"

#include "platform/engine.h"
#include "platform/pad_reading.h"
#include "platform/ui.h"

namespace {

bool onScreen(const engine::SceneObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  auto* widget = o->get<engine::Widget>();
  return widget && widget->activeAndEnabled();
}

}  // namespace

void PadControls::fields(engine::FieldVisitor& v) {
  v("accelerator", accelerator);
  v("brakes", brakes);
  v("left", left);
  v("right", right);
  v("wheel", wheel);
  v("startButtons", startButtons);
}

void PadControls::hold(engine::SceneObject* control, bool want, bool& held) {
  want = want && onScreen(control);
  if (want == held) return;
  held = want;
  if (!control) return;
  for (auto* w : control->getAll<engine::Widget>()) want ? w->pointerDown() : w->pointerUp();
}

void PadControls::onFrame() {
  engine::DriverPad pad = engine::readDriverPad(engine::engine().input().pad());
  hold(accelerator.get(), pad.accelerateHeld(), acceleratorHeld_);
  brakesHeld_.resize(brakes.size(), false);
  for (std::size_t i = 0; i < brakes.size(); ++i) {
    bool held = brakesHeld_[i];
    hold(brakes[i].get(), pad.brakeHeld(), held);
    brakesHeld_[i] = held;
  }
  hold(left.get(), pad.leftHeld(), leftHeld_);
  hold(right.get(), pad.rightHeld(), rightHeld_);
  steerTheWheel(pad.steer);
  if (pad.start && !startWas_) tapStart();
  startWas_ = pad.start;
}

void PadControls::steerTheWheel(float steer) {
  auto* o = wheel.get();
  auto* w = o ? o->get<engine::SteeringWheel>() : nullptr;
  if (!w) return;
  bool shown = onScreen(o);
  if (steer != 0 && shown && (wheelHeld_ || !w->held())) {  // a finger on the wheel keeps it
    w->hold(steer * w->maximumAngle);
    wheelHeld_ = true;
  } else if (wheelHeld_) {
    w->release();
    wheelHeld_ = false;
  }
}

void PadControls::tapStart() {
  for (auto& ref : startButtons) {
    auto* o = ref.get();
    auto* b = o ? o->get<engine::Button>() : nullptr;
    if (b && onScreen(o) && b->interactable) {
      b->tap();
      return;
    }
  }
}
