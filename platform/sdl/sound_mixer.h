// Mixes every sounding audio source of the engine into mono samples for a stretch of
// time: each source's clip (looping or once) and its overlapping one-shots, at the
// source's volume times the listener volume, resampled to the device's rate. A source
// keeps time on the engine's unscaled clock, so the mixer reads the clip at (sample
// time - the time the source started).
#pragma once

#include <vector>

#include "platform/audio.h"

namespace engine {

class SoundMixer {
 public:
  explicit SoundMixer(int deviceRate) : rate_(deviceRate) {}
  // `frames` samples from `startTime` (engine unscaled seconds) into `out` (overwritten).
  void mix(const Engine& engine, double startTime, int frames, float* out);
  int rate() const { return rate_; }

 private:
  void add(const AudioClip& clip, double offset0, float gain, bool loop, int frames, float* out) const;
  int rate_;
  std::vector<const AudioSource*> sources_;
};

}  // namespace engine
