// A fuel station. While shown it carries a marker (a copy of the controller's template);
// when the taxi (tag "Player") drives in, the taxi is held for a 5 s refuelling stop,
// the tank is filled on the controller's next frame and 100 coins are taken at the end.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

class MyFuelTank : public engine::BehaviourOf<MyFuelTank> {
 public:
  static constexpr const char* kClassName = "MyFuelTank";

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(engine::Collider& other) override;
};
