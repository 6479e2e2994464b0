// Whether one on-screen button is being held: from the pointer going down on it until it
// goes up. The fuel gauge reads it on the accelerator pedal to drain fuel while held.
// The button's pointer-down and pointer-up events are wired to its two operations.
//
// On the accelerator pedal the held state has one home, the controls' manager's
// Accelerate flag (`heldIn`), which the car reads: the pedal's ButtonInput reads and
// writes it there, so whatever holds the pedal (a finger, a controller's trigger, a
// script) drives the car and burns fuel alike.
#pragma once

#include "platform/scene.h"
#include "vehicle/parado_manger.h"

class ButtonInput : public engine::BehaviourOf<ButtonInput> {
 public:
  static constexpr const char* kClassName = "ButtonInput";

  engine::Ref<parado_manger> heldIn;  // the accelerator pedal's manager, else none
  bool pressing = false;              // the held state of a button no manager keeps

  bool held() const {
    const parado_manger* m = heldIn.get();
    return m ? m->Accelerate : pressing;
  }
  void setHeld(bool on) {
    if (parado_manger* m = heldIn.get()) m->ToogleAccelerate(on);
    else pressing = on;
  }

  void fields(engine::FieldVisitor& v) override {
    v("heldIn", heldIn);
    bool shown = held();
    v("pressing", shown);
    if (shown != held()) setHeld(shown);
  }
  static void operations(engine::Operations<ButtonInput>& o) {
    o("OnPointerDown", &ButtonInput::OnPointerDown)("OnPointerUp", &ButtonInput::OnPointerUp);
  }

  void OnPointerDown() { setHeld(true); }
  void OnPointerUp() { setHeld(false); }
};
