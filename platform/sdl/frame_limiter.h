// Paces the windowed loop: sleeps until the next frame is due, so a window whose swap
// does not wait for the display (no vsync, a virtual display) does not spin a core.
#pragma once

#include <chrono>

namespace engine {

class FrameLimiter {
 public:
  static constexpr float kLongestFrame = 0.1f;  // a stall counts as this much game time

  explicit FrameLimiter(double framesPerSecond = 60);
  // Sleeps until the next frame is due; the seconds since the previous call, at most kLongestFrame.
  float wait();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  Clock::time_point last_, next_;
  bool first_ = true;
};

}  // namespace engine
