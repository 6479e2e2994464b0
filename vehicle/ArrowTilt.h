// Tips the guidance arrow's model towards the chase camera. The arrow object points
// flat at its stop (MyArrow); its model, a child, lies in that pointing turned by `tilt`
// degrees about the taxi's right axis: pointing ahead it lifts its tip, pointing back it
// dips it, pointing sideways it stays level. So an arrow seen from just behind and above
// the taxi shows its face instead of its edge, and ahead and behind never look alike.
#pragma once

#include "platform/engine.h"

class ArrowTilt : public engine::BehaviourOf<ArrowTilt> {
 public:
  static constexpr const char* kClassName = "ArrowTilt";

  engine::Ref<engine::SceneObject> taxi;  // whose right axis the model tips about
  float tilt = 35;                        // degrees

  void fields(engine::FieldVisitor& v) override {
    v("taxi", taxi);
    v("tilt", tilt);
  }
  void onAfterFrame() override {
    engine::SceneObject* arrow = object().parent();
    engine::SceneObject* car = taxi.get();
    if (!arrow || !car) return;
    // A turn about the right axis by a negative angle lifts the forward axis.
    object().setRotation(engine::Quat::angleAxis(-tilt, car->right()) * arrow->rotation());
  }
};
