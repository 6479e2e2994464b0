// A second is judged when the times between its frames add up to one. The window's loop
// caps those at 0.1 s, so a long scene load is one frame among many, and a device that
// manages only a few frames a second is still judged on ten of them.
#include "platform/sdl/render_scale_tuner.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// The mean with the slowest tenth left out.
float typical(std::vector<float>& frames) {
  std::sort(frames.begin(), frames.end());
  std::size_t kept = frames.size() - frames.size() / 10;
  return std::accumulate(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(kept), 0.0f) /
         static_cast<float>(kept);
}

}  // namespace

RenderScaleTuner::RenderScaleTuner(float start) {
  while (step_ + 1 < kSteps.size() && kSteps[step_] > start) ++step_;
}

std::optional<float> RenderScaleTuner::frame(float seconds, float busySeconds) {
  busy_.push_back(busySeconds);
  elapsed_ += seconds;
  if (elapsed_ < 1) return std::nullopt;
  float t = typical(busy_);
  busy_.clear();
  elapsed_ = 0;
  std::size_t before = step_;
  if (t > kSlowFrame) {
    quickSeconds_ = 0;
    if (step_ + 1 < kSteps.size()) ++step_;
  } else if (t < kQuickFrame) {
    if (++quickSeconds_ >= kQuickSeconds && step_ > top_) {
      --step_;
      quickSeconds_ = 0;
    }
  } else {
    quickSeconds_ = 0;
  }
  if (step_ == before) return std::nullopt;
  return scale();
}

std::optional<float> RenderScaleTuner::setCeiling(float ceiling) {
  std::size_t top = 0;
  while (top + 1 < kSteps.size() && kSteps[top] > ceiling) ++top;
  std::size_t before = step_;
  // Under a lower ceiling the scale drops to it. A scale held at the old ceiling goes up
  // to a higher one at once (a slow device steps down again within a second).
  if (step_ < top || step_ == top_) step_ = top;
  top_ = top;
  quickSeconds_ = 0;
  if (step_ == before) return std::nullopt;
  return scale();
}

}  // namespace engine
