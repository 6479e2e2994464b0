// Swings a taxi's doors as its animator says: open while "OpenDoor" is set and
// "CloseDoor" is not, shut otherwise. Each door is a hinge object that turns about its
// own up axis, easing at a fixed rate, so the player sees the doors open and close.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/animator.h"
#include "platform/engine.h"

class DoorSwing : public engine::BehaviourOf<DoorSwing> {
 public:
  static constexpr const char* kClassName = "DoorSwing";
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::SceneObject>> hinges;
  float openAngle = -65;  // degrees about the hinge's up axis (negative: outwards on the right)
  float degreesPerSecond = 130;
  float angle = 0;  // where the doors are now

  void fields(engine::FieldVisitor& v) override {
    v("animator", animator);
    v("hinges", hinges);
    v("openAngle", openAngle);
    v("degreesPerSecond", degreesPerSecond);
    v("angle", angle);
  }
  bool wantsOpen() const {
    auto* a = animator.get();
    return a && a->getBool("OpenDoor") && !a->getBool("CloseDoor");
  }
  void onFrame() override {
    float target = wantsOpen() ? openAngle : 0.0f;
    float step = degreesPerSecond * engine::engine().clock().deltaTime;
    angle = angle < target ? std::min(target, angle + step) : std::max(target, angle - step);
    for (auto& h : hinges)
      if (auto* o = h.get()) o->setLocalRotation(engine::Quat::euler(0, angle, 0));
  }
};
