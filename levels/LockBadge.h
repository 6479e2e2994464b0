// A lock over a level's card in the level list: shown while the card's button takes no
// taps (the list locks the levels not yet open), hidden once it does.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

class LockBadge : public engine::BehaviourOf<LockBadge> {
 public:
  static constexpr const char* kClassName = "LockBadge";

  engine::Ref<engine::Button> button;
  engine::Ref<engine::SceneObject> badge;

  void fields(engine::FieldVisitor& v) override {
    v("button", button);
    v("badge", badge);
  }
  void onAfterFrame() override {
    engine::Button* b = button.get();
    engine::SceneObject* shown = badge.get();
    if (!b || !shown) return;
    if (shown->activeSelf() == b->interactable) shown->setActive(!b->interactable);
  }
};
