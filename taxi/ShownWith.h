// Lets a panel show only while another object (the HUD) is shown, without touching the
// panel's own active flag, which the screen's scripts read: the parameter of the panel's
// animator named after the panel follows whether `with` is active in the hierarchy, so
// the panel fades out, and takes no taps, while `with` is away. A call ringing when the
// run ends is not left over the game-over camera this way.
#pragma once

#include "platform/animator.h"
#include "platform/scene.h"

class ShownWith : public engine::BehaviourOf<ShownWith> {
 public:
  static constexpr const char* kClassName = "ShownWith";

  engine::Ref<engine::SceneObject> with;

  void fields(engine::FieldVisitor& v) override { v("with", with); }
  void onAfterFrame() override {
    auto* animator = object().get<engine::Animator>();
    if (!animator) return;
    engine::SceneObject* o = with.get();
    bool on = o && o->activeInHierarchy();
    if (animator->getBool(object().name()) != on) animator->setBool(object().name(), on);
  }
};
