// Deadlines advance by whole periods; after a long stall they restart from now rather
// than rushing frames to catch up.
#include "platform/sdl/frame_limiter.h"

#include <algorithm>
#include <thread>

namespace engine {

FrameLimiter::FrameLimiter(double fps)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(fps, 1.0)))) {}

void FrameLimiter::setFramesPerSecond(double fps) {
  auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(fps, 1.0)));
  if (!first_) next_ += period - period_;
  period_ = period;
}

float FrameLimiter::wait() {
  auto now = Clock::now();
  if (first_) {
    first_ = false;
    last_ = now;
    next_ = now + period_;
    return std::chrono::duration<float>(period_).count();
  }
  busy_ = std::chrono::duration<float>(now - last_).count();
  if (now < next_) {
    std::this_thread::sleep_until(next_);
    now = Clock::now();
  }
  float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  next_ += period_;
  if (next_ < now) next_ = now + period_;
  return std::clamp(dt, 0.0f, kLongestFrame);
}

}  // namespace engine
