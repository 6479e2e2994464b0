// The guidance arrow a taxi carries: every physics step it points its forward axis at
// its target, the stop the passenger logic has chosen. Without a target it stays put.
#pragma once

#include "platform/scene.h"

class MyArrow : public engine::BehaviourOf<MyArrow> {
 public:
  static constexpr const char* kClassName = "MyArrow";

  engine::Ref<engine::SceneObject> target;

  void fields(engine::FieldVisitor& v) override { v("target", target); }
  void onPhysicsStep() override {
    if (auto* t = target.get()) object().lookAt(t->position());
  }
};
