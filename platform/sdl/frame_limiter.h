// Paces the windowed loop: sleeps until the next frame is due, so a window whose swap
// does not wait for the display (no vsync, a virtual display) does not spin a core.
// It also tells how long the last frame worked before it asked to wait: the measure of
// how heavy frames are, which the time between frames (never under the period) is not.
#pragma once

#include <chrono>

namespace engine {

class FrameLimiter {
 public:
  static constexpr float kLongestFrame = 0.1f;  // a stall counts as this much game time

  explicit FrameLimiter(double framesPerSecond = 60);
  // A new pace from the next frame on.
  void setFramesPerSecond(double framesPerSecond);
  // Sleeps until the next frame is due; the seconds since the previous call, at most kLongestFrame.
  float wait();
  // Seconds from the end of the previous wait to the start of the last one (0 before the
  // second call).
  float busySeconds() const { return busy_; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  Clock::time_point last_, next_;  // last_: when the previous wait ended
  float busy_ = 0;
  bool first_ = true;
};

}  // namespace engine
