// Eases its object a tenth of the remaining way towards `finalPosition` every frame, and
// puts it back where it started when the behaviour is disabled.
#pragma once

#include "platform/scene.h"

class CarAnimation : public engine::BehaviourOf<CarAnimation> {
 public:
  static constexpr const char* kClassName = "CarAnimation";
  engine::Vec3 finalPosition{};
  engine::Vec3 initialPosition{};
  void fields(engine::FieldVisitor& v) override {
    v("finalPosition", finalPosition);
    v("initialPosition", initialPosition);
  }
  void onCreate() override { initialPosition = object().position(); }
  void onFrame() override {
    engine::Vec3 p = object().position();
    object().setPosition(p + (finalPosition - p) * 0.1f);
  }
  void onDisable() override { object().setPosition(initialPosition); }
};
