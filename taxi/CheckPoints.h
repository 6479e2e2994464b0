// A checkpoint of a course. The taxi (tag "Player") driving through it earns 10 coins
// once: the checkpoint plays its sound, wakes the next point of the course and goes.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

class CheckPoints : public engine::BehaviourOf<CheckPoints> {
 public:
  static constexpr const char* kClassName = "CheckPoints";

  engine::Ref<engine::SceneObject> NextPoint;  // another checkpoint or a finish point

  void fields(engine::FieldVisitor& v) override { v("NextPoint", NextPoint); }
  void onTriggerEnter(engine::Collider& other) override;
};
