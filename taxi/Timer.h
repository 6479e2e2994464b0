// The trip countdown. Minutes, seconds and hundredths live in the game-state flags, so
// they outlive the scene; each run's first frame starts them at 2 minutes 60 seconds.
// The countdown advances only while the run is live and a trip is in progress, shows
// itself as "minutes:seconds" and ends the run when all three reach zero.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

class Timer : public engine::BehaviourOf<Timer> {
 public:
  static constexpr const char* kClassName = "Timer";

  engine::Ref<engine::Text> timertext;  // the countdown display

  void fields(engine::FieldVisitor& v) override { v("timertext", timertext); }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void show();
};
