// The parking progress readout (the ring's per-cent text) shows only while a bay's fill
// bar does: the bays write the per cent into one text of the screen, and without this it
// would stay up, still at 100, on the way to the destination.
#pragma once

#include <vector>

#include "platform/scene.h"

class ParkingReadout : public engine::BehaviourOf<ParkingReadout> {
 public:
  static constexpr const char* kClassName = "ParkingReadout";

  std::vector<engine::Ref<engine::SceneObject>> bars;  // every bay's fill bar
  engine::Ref<engine::SceneObject> readout;

  void fields(engine::FieldVisitor& v) override {
    v("bars", bars);
    v("readout", readout);
  }
  void onAfterFrame() override {
    engine::SceneObject* r = readout.get();
    if (!r) return;
    bool shown = false;
    for (auto& b : bars)
      if (engine::SceneObject* o = b.get(); o && o->activeInHierarchy()) shown = true;
    if (r->activeSelf() != shown) r->setActive(shown);
  }
};
