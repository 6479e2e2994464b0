// Moves one object up and down in a triangle wave: from -3 up to 0 and back once every
// 1/speed seconds of game clock, x and z held at 0.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

class UpDownAnimation : public engine::BehaviourOf<UpDownAnimation> {
 public:
  static constexpr const char* kClassName = "UpDownAnimation";
  engine::Ref<engine::SceneObject> apple;
  float speed = 1;
  void fields(engine::FieldVisitor& v) override {
    v("apple", apple);
    v("speed", speed);
  }
  static float height(double clock, float speed) {
    double x = clock * speed;
    float r = std::clamp(static_cast<float>(x - std::floor(x)), 0.0f, 1.0f);
    return 6.0f * (0.5f - std::fabs(r - 0.5f)) - 3.0f;
  }
  void onFrame() override {
    if (auto* a = apple.get()) a->setLocalPosition({0, height(engine::engine().clock().time, speed), 0});
  }
};
