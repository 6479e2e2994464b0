// Frame time, the game clock, the time scale and the fixed physics step.
// Per-frame and per-step rates in the game are not scaled by time; only durations are.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  static constexpr float kFixedStep = 0.02f;  // seconds per physics step, never changed
  static constexpr int kMaxStepsPerFrame = 5;  // catch-up limit after a slow frame

  double time = 0;            // scaled seconds since start (the game clock)
  double unscaledTime = 0;    // real seconds since start
  float deltaTime = 0;        // scaled duration of this frame; kFixedStep inside a physics step
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  std::uint64_t frame = 0;    // frames completed
  std::uint64_t physicsSteps = 0;
  double stepAccumulator = 0; // scaled time owed to physics
  bool inPhysicsStep = false;
};

}  // namespace engine
