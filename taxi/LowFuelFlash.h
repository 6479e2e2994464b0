// The fuel gauge's low-fuel warning: while the gauge's animator has "Low" set, its images
// (the level bar and the pump icon) flash red twice a second, on the unscaled clock, and
// its "LOW FUEL" label shows; otherwise they keep the colours they had when the screen
// started.
#pragma once

#include <cmath>
#include <vector>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ui.h"

class LowFuelFlash : public engine::BehaviourOf<LowFuelFlash> {
 public:
  static constexpr const char* kClassName = "LowFuelFlash";

  engine::Ref<engine::Animator> gauge;
  std::vector<engine::Ref<engine::Image>> images;
  engine::Ref<engine::SceneObject> label;  // shown while low
  engine::Color warning{1, 0.18f, 0.12f, 1};
  float period = 0.5f;  // seconds for one flash, on and off

  void fields(engine::FieldVisitor& v) override {
    v("gauge", gauge);
    v("images", images);
    v("label", label);
    v("warning", warning);
    v("period", period);
  }
  void onFirstFrame() override {
    normal_.clear();
    for (auto& i : images) normal_.push_back(i ? i->color : engine::Color{1, 1, 1, 1});
  }
  void onFrame() override {
    engine::Animator* a = gauge.get();
    bool low = a && a->getBool("Low");
    if (auto* l = label.get(); l && l->activeSelf() != low) l->setActive(low);
    double t = engine::engine().clock().unscaledTime;
    bool on = period > 0 && std::fmod(t, static_cast<double>(period)) < period * 0.5;
    for (std::size_t k = 0; k < images.size() && k < normal_.size(); ++k)
      if (engine::Image* i = images[k].get()) {
        engine::Color c =
            low ? (on ? warning : engine::Color{warning.r * 0.45f, warning.g * 0.45f, warning.b * 0.45f, warning.a})
                : normal_[k];
        i->color = c;
      }
  }

 private:
  std::vector<engine::Color> normal_;
};
