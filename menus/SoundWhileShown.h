// Plays its object's sound source from the start each time the object comes on screen
// (the incoming call's ring, which loops), and stops it when the object leaves the
// screen: when it goes inactive, or while the parameter of its animator named after it
// is false (a call left waiting under the game-over camera is not shown, and is silent).
#pragma once

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"

class SoundWhileShown : public engine::BehaviourOf<SoundWhileShown> {
 public:
  static constexpr const char* kClassName = "SoundWhileShown";

  void onEnable() override { shown_ = false; }
  void onAfterFrame() override {
    auto* source = object().get<engine::AudioSource>();
    if (!source) return;
    auto* animator = object().get<engine::Animator>();
    bool shown = !animator || !animator->params().contains(object().name()) || animator->getBool(object().name());
    if (shown && !shown_) source->play();
    else if (!shown && shown_) source->stop();
    shown_ = shown;
  }

 private:
  bool shown_ = false;
};
