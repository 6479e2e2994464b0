// Makes its object blink: half a second on, half a second off. The calls that switch it
// back on run while the object is inactive.
#pragma once

#include "platform/scene.h"

class OnOffObject : public engine::BehaviourOf<OnOffObject> {
 public:
  static constexpr const char* kClassName = "OnOffObject";
  static void operations(engine::Operations<OnOffObject>& o) {
    o("OnYourLights", &OnOffObject::OnYourLights)("OffYourLights", &OnOffObject::OffYourLights);
  }
  void onFirstFrame() override { OnYourLights(); }
  void OnYourLights() {
    object().setActive(true);
    invoke("OffYourLights", 0.5f);
  }
  void OffYourLights() {
    object().setActive(false);
    invoke("OnYourLights", 0.5f);
  }
};
