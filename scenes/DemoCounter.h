// The demo scene's only script: counts taps, pays 10 coins a tap, and shows both.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

class DemoCounter : public engine::BehaviourOf<DemoCounter> {
 public:
  static constexpr const char* kClassName = "DemoCounter";
  engine::Ref<engine::Text> CoinText;
  int Taps = 0;

  void fields(engine::FieldVisitor& v) override {
    v("CoinText", CoinText);
    v("Taps", Taps);
  }
  static void operations(engine::Operations<DemoCounter>& o) {
    o("TapBtnFunction", &DemoCounter::TapBtnFunction)("Tick", &DemoCounter::Tick);
  }
  void onFirstFrame() override;
  void onFrame() override;
  void TapBtnFunction();
  void Tick();
};
