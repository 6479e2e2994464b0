// Frame time, the game clock, the time scale and the fixed physics step.
// Per-frame and per-step rates in the game are not scaled by time; only durations are.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  static constexpr float kFixedStep = 0.02f;   // seconds per physics step, never changed
  static constexpr int kMaxStepsPerFrame = 5;  // catch-up limit after a slow frame

  double time = 0;          // scaled seconds since start (the game clock)
  double unscaledTime = 0;  // real seconds since start
  float deltaTime = 0;      // scaled duration of this frame; kFixedStep inside a physics step
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  std::uint64_t frame = 0;  // frames completed
  std::uint64_t physicsSteps = 0;
  double stepAccumulator = 0;  // scaled time owed to physics
  bool inPhysicsStep = false;
};

// Where the frames' time went since the timings were last taken (wall-clock
// milliseconds summed over the frames), for the runner's `timings` and benchmarks.
struct FrameTimings {
  std::uint64_t frames = 0;
  double input = 0;    // window events, SDK events
  double physics = 0;  // physics-step calls and the world's steps with their triggers
  double logic = 0;    // first-frame calls, frame updates, delayed calls, after-frame updates
  double agents = 0;   // subsystems after the frame updates (walking agents)
  double draw = 0;     // drawing and presenting
  double cleanup = 0;  // destruction, scene switches, the store's persistence
  double slowestFrame = 0;
};

}  // namespace engine
