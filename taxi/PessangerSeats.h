// The seat trigger on each taxi's seat point. When a passenger figure (tag "Pessanger")
// walking to the seat reaches the trigger volume it stops walking, sits down on the seat
// point and rides with the taxi; the close-door button appears. The seat point's box collider then goes
// off, so this happens once per boarding, until the drop-off turns it on again.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

class PessangerSeats : public engine::BehaviourOf<PessangerSeats> {
 public:
  static constexpr const char* kClassName = "PessangerSeats";

  void onTriggerStay(engine::Collider& other) override;
};
