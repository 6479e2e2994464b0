// A vehicle's gate sensor: when the vehicle enters a trigger volume whose object is
// tagged "Gate" it opens that gate (the gate's animator: "GateOpen" true, "GateClose"
// false), and when it leaves the volume it closes it again, even if another vehicle is
// still inside. Other volumes and plain collisions are ignored. It sits on the
// vehicle's body object, which hears the trigger contacts of the body's collider.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

class Fail_col : public engine::BehaviourOf<Fail_col> {
 public:
  static constexpr const char* kClassName = "Fail_col";

  void onTriggerEnter(engine::Collider& other) override { setGate(other, true); }
  void onTriggerLeave(engine::Collider& other) override { setGate(other, false); }

 private:
  static void setGate(engine::Collider& volume, bool open);
};
