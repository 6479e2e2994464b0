// The level's speed display: every frame, the speed of the vehicle that is awake (the
// first of the list active in the scene) as its controller worked it out, in whole
// km/h ("37"), as the game-play screen shows the taxi's. Nothing awake leaves the text.
#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"
#include "vehicle/SimpleCarController_new.h"

class SpeedReadout : public engine::BehaviourOf<SpeedReadout> {
 public:
  static constexpr const char* kClassName = "SpeedReadout";

  std::vector<engine::Ref<SimpleCarController_new>> vehicles;
  engine::Ref<engine::Text> text;

  void fields(engine::FieldVisitor& v) override {
    v("vehicles", vehicles);
    v("text", text);
  }
  void onAfterFrame() override;
};
