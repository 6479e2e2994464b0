// The player's quality setting ("Quality": high, balanced, battery saver) applied to the
// window's loop: how many frames a second the game runs on its own clock and the largest
// scale the town is drawn at. Read from the store before every frame, as the game reads
// its settings at each use; the window hears only of a change.
//
//   high           60 frames a second, the town at full resolution (lowered only when
//                  frames are slow)
//   balanced       60 frames a second, at most three quarters of it
//   battery saver  30 frames a second, at most half of it
#pragma once

#include <functional>

#include "platform/engine.h"

namespace curbside {

struct Pace {
  double framesPerSecond;
  float scaleCeiling;
  bool operator==(const Pace&) const = default;
};

// The pace of a stored quality; a value out of range is high.
Pace paceOf(int quality);

class QualityPacing final : public engine::Subsystem {
 public:
  explicit QualityPacing(std::function<void(const Pace&)> apply) : apply_(std::move(apply)) {}
  void beforeFrame(engine::Engine& engine) override;

 private:
  std::function<void(const Pace&)> apply_;
  int applied_ = -1;  // the quality last applied (none yet)
};

}  // namespace curbside
