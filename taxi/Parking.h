// The parking bay of a stop. The taxi counts as parked while its four wheel markers
// (tags "FL", "FR", "BL", "BR") are all inside the bay; a fill bar then grows by 0.003
// per physics step, so holding still for 334 steps reaches the stop. A reached stop is
// the pickup while "ParkingValue" is 0 and the destination while it is 1; the bay flips
// the value and switches its stop off. A marker leaving starts the fill again from 0.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

class Parking : public engine::BehaviourOf<Parking> {
 public:
  static constexpr const char* kClassName = "Parking";

  bool FrontLeft = false, FrontRight = false, BackLeft = false, BackRight = false;
  engine::Ref<engine::SceneObject> MyFinalStopBar;  // the fill bar, with an image
  float MyFinalStopValue = 0;                       // progress 0..1

  void fields(engine::FieldVisitor& v) override;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerLeave(engine::Collider& other) override;

 private:
  // The flag of a wheel-marker tag, or nullptr for any other tag.
  bool* flagOf(const engine::SceneObject& o);
  void setBar(float fill, bool shown);
  void reached();
};
