// Linear interpolation between a clip's samples; the sum is clamped to -1..1.
#include "platform/sdl/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.h"

namespace engine {
namespace {

// Mixes the engine's enabled audio sources into one block of mono samples. mix collects the
// sources from the object tree, asks cursorFor where each playing clip continues, has add resample
// clips and one-shots onto the shared output, and clamps the finished sum. voices_ remembers each
// source's place between calls, so blocks are meant to be asked for back to back. After a gap or
// overlap in start times, a source's place is worked out afresh from its start time.
void gatherSources(const SceneObject& o, std::vector<const AudioSource*>& out) {
  if (!o.activeSelf() || o.beingDestroyed()) return;
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const AudioSource*>(c.get()); s && s->enabled()) out.push_back(s);
  for (const SceneObject* child : o.children()) gatherSources(*child, out);
}

// A source's pitch as a reading speed, kept to a sane range.
double speedOf(const AudioSource& s) {
  return std::isfinite(s.pitch) ? std::clamp(static_cast<double>(s.pitch), 0.0, 16.0) : 1.0;
}

}  // namespace

void SoundMixer::add(const AudioClip& clip, double offset0, float gain, bool loop, int frames, float* out,
                     double speed) const {
  const std::size_t n = clip.samples.size();
  if (n == 0 || gain == 0 || clip.sampleRate <= 0) return;
  const double length = static_cast<double>(n) / clip.sampleRate;
  const double step = speed / rate_;
  for (int i = 0; i < frames; ++i) {
    double t = offset0 + i * step;
    // A sound that starts partway through the block has negative times for its first frames, which
    // stay as they are.
    if (t < 0) continue;
    if (loop) {
      t = std::fmod(t, length);
    } else if (t >= length) {
      break;
    }
    double pos = t * clip.sampleRate;
    auto k = static_cast<std::size_t>(pos);
    // Rounding in the product can push pos up to n although t is below length, so the index is
    // held to the last sample.
    if (k >= n) k = n - 1;
    float frac = static_cast<float>(pos - static_cast<double>(k));
    // A loop blends its last sample into its first. With 4 samples at 2 Hz, t = 1.75 gives pos
    // 3.5, so samples 3 and 0 are mixed half and half.
    float a = clip.samples[k], b = clip.samples[k + 1 < n ? k + 1 : (loop ? 0 : k)];
    out[i] += (a + (b - a) * frac) * gain;
  }
}

// Carried on from the last stretch when this one follows it straight on and the source
// has not been started again since; otherwise from the time the source started.
double SoundMixer::cursorFor(const AudioSource& s, double startTime, int frames) {
  double speed = speedOf(s);
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &s; });
  if (it == voices_.end()) it = voices_.insert(voices_.end(), Voice{&s, 0, -1, 0, false});
  bool straightOn = it->plays == s.playCount() && std::fabs(it->until - startTime) < 1e-9;
  // The fallback assumes the present speed held since the start: 3 seconds at speed 2 is 6 seconds
  // into the clip.
  double cursor = straightOn ? it->cursor : (startTime - s.startedAt()) * speed;
  it->plays = s.playCount();
  it->until = startTime + static_cast<double>(frames) / rate_;
  // The cursor is not wrapped for a looping clip; add does that with fmod.
  it->cursor = cursor + static_cast<double>(frames) * speed / rate_;
  it->seen = true;
  return cursor;
}

void SoundMixer::mix(const Engine& engine, double startTime, int frames, float* out) {
  std::fill(out, out + frames, 0.0f);
  sources_.clear();
  for (const SceneObject* root : engine.roots()) gatherSources(*root, sources_);
  float listener = std::max(engine.listenerVolume, 0.0f);
  for (const AudioSource* s : sources_) {
    float gain = std::max(s->volume, 0.0f) * listener;
    if (s->clip && s->isPlaying()) {
      // cursorFor runs even when the gain is 0, so a muted source keeps moving through its clip.
      add(*s->clip, cursorFor(*s, startTime, frames), gain, s->loop, frames, out, speedOf(*s));
    }
    for (const auto& shot : s->oneShots())
      if (shot.clip) add(*shot.clip, startTime - shot.startedAt, gain * shot.volumeScale, false, frames, out);
  }
  // Drops voices that were not used in this block and clears the mark on the rest for the next
  // one.
  std::erase_if(voices_, [](Voice& v) { return !std::exchange(v.seen, false); });
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
