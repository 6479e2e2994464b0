// Paints the swatches of the garage's colour panel with the body colours of the taxi on
// show: each taxi has its own list, so swatch i shows what choosing slot i would give
// that taxi. It sits on the colour panel and works only while the panel is open.
#pragma once

#include <vector>

#include "menus/Garage.h"
#include "platform/scene.h"
#include "platform/ui.h"

class GarageSwatches : public engine::BehaviourOf<GarageSwatches> {
 public:
  static constexpr const char* kClassName = "GarageSwatches";

  engine::Ref<Garage> garage;
  std::vector<engine::Ref<engine::Image>> Swatches;  // by slot index

  void fields(engine::FieldVisitor& v) override {
    v("garage", garage);
    v("Swatches", Swatches);
  }
  void onEnable() override { paint(); }
  void onFrame() override { paint(); }

 private:
  void paint();
};
