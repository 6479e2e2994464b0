// Whether one on-screen button is being held: from the pointer going down on it until it
// goes up. The fuel gauge reads it on the accelerator pedal to drain fuel while held.
// The button's pointer-down and pointer-up events are wired to its two operations.
#pragma once

#include "platform/scene.h"

class ButtonInput : public engine::BehaviourOf<ButtonInput> {
 public:
  static constexpr const char* kClassName = "ButtonInput";

  bool pressing = false;

  void fields(engine::FieldVisitor& v) override { v("pressing", pressing); }
  static void operations(engine::Operations<ButtonInput>& o) {
    o("OnPointerDown", &ButtonInput::OnPointerDown)("OnPointerUp", &ButtonInput::OnPointerUp);
  }

  void OnPointerDown() { pressing = true; }
  void OnPointerUp() { pressing = false; }
};
