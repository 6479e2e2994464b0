// Hides one child object while the camera named "RCCCamera" is within 2 units of this
// object, and shows it again when the camera moves away.
#pragma once

#include "platform/engine.h"

class BabaDrivingScript : public engine::BehaviourOf<BabaDrivingScript> {
 public:
  static constexpr const char* kClassName = "BabaDrivingScript";
  engine::Ref<engine::SceneObject> MyMainCamera;
  float dist = 0;
  engine::Ref<engine::SceneObject> Chids;
  void fields(engine::FieldVisitor& v) override {
    v("MyMainCamera", MyMainCamera);
    v("dist", dist);
    v("Chids", Chids);
  }
  void onFirstFrame() override { MyMainCamera = engine::engine().find("RCCCamera"); }
  void onFrame() override {
    auto* cam = MyMainCamera.get();
    auto* child = Chids.get();
    if (!cam || !child) return;
    dist = engine::distance(object().position(), cam->position());
    if (dist <= 2 && child->activeInHierarchy()) child->setActive(false);
    if (dist > 2 && !child->activeInHierarchy()) child->setActive(true);
  }
};
