// Chooses the render scale of the windowed game from how heavy its frames are, so a slow
// device draws the town at fewer pixels instead of stuttering. Each second of frames gives
// a typical frame time: the mean of the frames' work, the slowest tenth left out (a scene
// load or a window drag is a long frame or two, not a slow device). A second above
// kSlowFrame steps the scale down (1, 0.75, 0.6, 0.5); kQuickSeconds seconds in a row
// under kQuickFrame step it up again. The two thresholds lie further apart than one step
// changes the number of pixels (at most 1.8 times), so the scale does not swing to and fro.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class RenderScaleTuner {
 public:
  static constexpr std::array<float, 4> kSteps{1.0f, 0.75f, 0.6f, 0.5f};
  static constexpr float kSlowFrame = 0.028f;  // seconds of work a frame
  static constexpr float kQuickFrame = 0.012f;
  static constexpr int kQuickSeconds = 3;

  // Starts at the largest step not above `start`.
  explicit RenderScaleTuner(float start = 1);
  // One frame: `seconds` since the previous one (as the frame limiter gives it, at most
  // 0.1), `busySeconds` spent working rather than waiting for the frame to be due. The
  // new scale when it changes.
  std::optional<float> frame(float seconds, float busySeconds);
  float scale() const { return kSteps[step_]; }
  // The largest scale it may use from now on (the player's quality setting): a step
  // above it is never taken. The new scale when that lowers or frees the present one.
  std::optional<float> setCeiling(float ceiling);

 private:
  std::vector<float> busy_;  // this second's frames
  float elapsed_ = 0;
  std::size_t step_ = 0;
  std::size_t top_ = 0;  // the largest step allowed
  int quickSeconds_ = 0;
};

}  // namespace engine
