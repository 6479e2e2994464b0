// A game controller working the on-screen driving controls as a thumb would: the right
// trigger (or A) holds the accelerator pedal, the left trigger (or B) the brake button on
// screen, the stick (or the d-pad) holds the left and right buttons or turns the steering
// wheel, whichever the chosen scheme shows, and Start taps the pause button (or, paused,
// resume). So everything a control does happens with a controller too (the pedal burns
// fuel). The controller is the engine's input (the window's device or a script's `pad`);
// a control not on screen is not pressed, and one hidden while held is let go.
#pragma once

#include <vector>

#include "platform/scene.h"

class PadControls : public engine::BehaviourOf<PadControls> {
 public:
  static constexpr const char* kClassName = "PadControls";

  engine::Ref<engine::SceneObject> accelerator;
  std::vector<engine::Ref<engine::SceneObject>> brakes;  // the schemes' brake buttons
  engine::Ref<engine::SceneObject> left, right;          // the button scheme's steering
  engine::Ref<engine::SceneObject> wheel;                // the steering-wheel scheme's wheel
  // Start taps the first of these that is on screen and can be tapped.
  std::vector<engine::Ref<engine::SceneObject>> startButtons;

  void fields(engine::FieldVisitor& v) override;
  void onFrame() override;

 private:
  // Presses or lets go of a control's widgets as a finger would; remembers what it holds,
  // so it lets go only of what it pressed.
  static void hold(engine::SceneObject* control, bool want, bool& held);
  void steerTheWheel(float steer);
  void tapStart();

  bool acceleratorHeld_ = false, leftHeld_ = false, rightHeld_ = false, wheelHeld_ = false, startWas_ = false;
  std::vector<bool> brakesHeld_;
};
