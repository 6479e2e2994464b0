// Mixes every sounding audio source of the engine into mono samples for a stretch of
// time: each source's clip (looping or once) and its overlapping one-shots, at the
// source's volume times the listener volume, resampled to the device's rate. A source
// keeps time on the engine's unscaled clock, so the mixer reads the clip at (sample
// time - the time the source started). A source whose pitch is not 1 reads faster or
// slower; the mixer then carries each source's place in its clip from one stretch to
// the next, so that a changing pitch bends the note instead of jumping in the clip.
#pragma once

#include <cstdint>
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
  void add(const AudioClip& clip, double offset0, float gain, bool loop, int frames, float* out,
           double speed = 1) const;
  // Where a playing source's clip was left at the end of the last stretch.
  struct Voice {
    const AudioSource* source;
    std::uint64_t plays;  // the source's play count: a new play starts afresh
    double until;         // engine time the last stretch ended at
    double cursor;        // seconds into the clip there
    bool seen;
  };
  double cursorFor(const AudioSource& s, double startTime, int frames);
  int rate_;
  std::vector<const AudioSource*> sources_;
  std::vector<Voice> voices_;
};

}  // namespace engine
