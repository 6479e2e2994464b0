// A turntable: turns its object about its own up axis by rotSpeed x 0.017453292 degrees
// every physics step (0.1745 degrees a step at 10, under 9 degrees a second): a slow,
// steady spin for show.
#pragma once

#include "platform/scene.h"

class BusRotation : public engine::BehaviourOf<BusRotation> {
 public:
  static constexpr const char* kClassName = "BusRotation";

  float rotSpeed = 10;

  void fields(engine::FieldVisitor& v) override { v("rotSpeed", rotSpeed); }
  void onPhysicsStep() override { object().rotateLocal({0, rotSpeed * 0.017453292f, 0}); }
};
