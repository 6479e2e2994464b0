// Both loops hold whole periods of every tone in them (50 Hz and its harmonics, the
// half-speed rumble, the squeal's whine and its waver), so they go round without a
// click; their noise is fresh each round and needs no seam.
#include "scenes/vehicles/CarSoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr int kRate = 16000;
constexpr float kTwoPi = 6.28318530718f;

// A repeatable noise source, -1..1.
struct Noise {
  std::uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

std::shared_ptr<engine::AudioClip> blank(const char* name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  clip->seconds = seconds;
  clip->samples.assign(static_cast<std::size_t>(seconds * kRate), 0.0f);
  return clip;
}

// Scales the loudest sample to `peak`.
void normalise(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  if (top > 0)
    for (float& s : samples) s *= peak / top;
}

engine::ClipRef renderEngine() {
  auto clip = blank("Engine Note", 0.4f);
  constexpr float kFiring = 50;   // two firings a turn at 1500 rpm
  constexpr int kHarmonics = 10;  // a buzzy stack of them, falling off
  float weight[kHarmonics];
  for (int k = 0; k < kHarmonics; ++k) weight[k] = 1.0f / std::pow(static_cast<float>(k + 1), 1.1f);
  Noise noise{0x5eed1u};
  float rough = 0;
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float tone = 0;
    for (int k = 0; k < kHarmonics; ++k) {
      auto h = static_cast<float>(k + 1);
      tone += std::sin(kTwoPi * kFiring * h * t + 0.7f * h) * weight[k];
    }
    float rumble = std::sin(kTwoPi * kFiring * 0.5f * t) * 0.35f;
    // Each firing a puff of exhaust noise: loud at the bang, gone before the next.
    float phase = std::fmod(t * kFiring, 1.0f);
    rough += (noise.next() - rough) * 0.25f;  // darker noise
    float puff = rough * std::exp(-phase * 6.0f) * 1.6f;
    clip->samples[i] = tone * 0.5f + rumble + puff;
  }
  normalise(clip->samples, 0.8f);
  return clip;
}

engine::ClipRef renderSqueal() {
  auto clip = blank("Tyre Squeal", 0.4f);
  Noise noise{0xbadc0deu};
  float hiss = 0, last = 0;
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The whine at 1100 Hz wavers 5 times a second by ±40 Hz: its phase is the integral.
    float phase = kTwoPi * (1100 * t - 40 / (kTwoPi * 5) * std::cos(kTwoPi * 5 * t));
    float whine = std::sin(phase) + 0.45f * std::sin(2 * phase + 0.5f) + 0.2f * std::sin(3 * phase + 1.1f);
    float n = noise.next();
    hiss += (n - last) * 0.6f - hiss * 0.1f;  // noise with the lows taken out
    last = n;
    float swell = 0.75f + 0.25f * std::sin(kTwoPi * 10 * t);
    clip->samples[i] = (whine * 0.5f + hiss * 0.35f) * swell;
  }
  normalise(clip->samples, 0.7f);
  return clip;
}

engine::ClipRef renderCrash() {
  auto clip = blank("Crash", 0.7f);
  Noise noise{0xc0ffeeu};
  float crunch = 0;
  const float kClank[] = {431, 1127, 1819, 2593};  // a struck panel's uneven partials
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float thud = std::sin(kTwoPi * (55 * t + 30 * t * std::exp(-t * 20))) * std::exp(-t * 9);
    crunch += (noise.next() - crunch) * 0.35f;
    float grit = crunch * std::exp(-t * 7) * (0.6f + 0.4f * std::sin(kTwoPi * 23 * t));
    float clank = 0;
    for (std::size_t k = 0; k < std::size(kClank); ++k)
      clank += std::sin(kTwoPi * kClank[k] * t) * std::exp(-t * (10 + 6 * static_cast<float>(k))) /
               static_cast<float>(k + 1);
    float attack = std::min(1.0f, t * 400);  // no click at the start
    clip->samples[i] = attack * (thud * 0.9f + grit * 0.8f + clank * 0.35f);
  }
  normalise(clip->samples, 0.9f);
  return clip;
}

}  // namespace

// Function-local statics: rendered on first use, once, even if two threads asked.
engine::ClipRef engineNote() {
  static const engine::ClipRef clip = renderEngine();
  return clip;
}

engine::ClipRef tyreSqueal() {
  static const engine::ClipRef clip = renderSqueal();
  return clip;
}

engine::ClipRef crashSound() {
  static const engine::ClipRef clip = renderCrash();
  return clip;
}

}  // namespace scenes
