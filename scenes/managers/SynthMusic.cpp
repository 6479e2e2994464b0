// A tiny tracker: each tune is four bars of a chord progression. Every beat plays the
// bass root (a soft square), the chord (three sines), and a noise hi-hat on off-beats.
// A tune is rendered the first time it plays (a few milliseconds), once per process, and
// shared: nobody waits at start for twelve radio tunes, and the ones never played take
// no memory.
#include "scenes/managers/SynthMusic.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr int kRate = 16000;

struct Tune {
  const char* name;
  float bpm;
  int key;                    // semitones above A2 (110 Hz)
  std::array<int, 4> chords;  // scale degrees of the progression (0 = I, 3 = IV, ...)
  bool minor;
};

const Tune kTunes[] = {
    {"Menu Theme", 96, 3, {0, 5, 3, 4}, false},
    {"Radio 1 Sunny Avenue", 112, 0, {0, 4, 5, 3}, false},
    {"Radio 2 Night Shift", 88, 5, {0, 5, 3, 4}, true},
    {"Radio 3 Rush Hour", 132, 7, {0, 3, 4, 3}, false},
    {"Radio 4 Harbour Lights", 76, 2, {0, 3, 0, 4}, true},
    {"Radio 5 Green Wave", 120, 9, {0, 5, 1, 4}, false},
    {"Radio 6 Back Seat Jazz", 100, 4, {1, 4, 0, 5}, false},
    {"Radio 7 Downtown", 124, 10, {0, 6, 5, 4}, true},
    {"Radio 8 Ring Road", 140, 1, {0, 4, 3, 4}, false},
    {"Radio 9 Last Fare", 84, 6, {0, 3, 5, 4}, true},
    {"Radio 10 Meter Running", 116, 8, {0, 2, 3, 4}, false},
    {"Radio 11 Rain on Glass", 70, 11, {0, 5, 6, 4}, true},
    {"Radio 12 Homeward", 104, 3, {3, 4, 0, 0}, false},
};

float freq(int semitone) { return 110.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f); }

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

int degree(int d, bool minor) {
  auto step = static_cast<std::size_t>(((d % 7) + 7) % 7);
  return (minor ? kMinor : kMajor)[step] + 12 * (d / 7);
}

// A sine whose phase turns by a fixed step each sample: a rotation, no sin() per sample.
struct Oscillator {
  float c = 1, s = 0, stepC = 1, stepS = 0;
  void tune(float hz, float time) {
    float w = 2 * 3.14159265f * hz;
    c = std::cos(w * time), s = std::sin(w * time);
    stepC = std::cos(w / kRate), stepS = std::sin(w / kRate);
  }
  float next() {
    float v = s;
    float nc = c * stepC - s * stepS;
    s = s * stepC + c * stepS;
    c = nc;
    return v;
  }
};

std::size_t sampleCount(const Tune& t) {
  return static_cast<std::size_t>(60.0f / t.bpm * 16.0f * kRate);  // four bars of four beats
}

// Each beat's notes are set once (the phases carry on from the song's start), so a
// sample costs a few multiplications.
void render(engine::AudioClip& clip, const Tune& t) {
  float beat = 60.0f / t.bpm;
  std::size_t n = sampleCount(t);
  clip.samples.assign(n, 0.0f);
  std::uint32_t noise = 0x1234567u + static_cast<std::uint32_t>(t.key) * 7919u;
  const float envStep = std::exp(-6.0f / kRate), padStep = std::exp(-2.0f / kRate), hatStep = std::exp(-40.0f / kRate);
  Oscillator bassOsc, padOsc[3];
  int currentBeat = -1;
  float env = 1, padEnv = 1, hatEnv = 1;
  for (std::size_t i = 0; i < n; ++i) {
    float time = static_cast<float>(i) / kRate;
    int b = static_cast<int>(time / beat);
    float inBeat = time - static_cast<float>(b) * beat;
    if (b != currentBeat) {
      currentBeat = b;
      int chord = t.chords[static_cast<std::size_t>((b / 4) % 4)];
      int root = t.key + degree(chord, t.minor);
      bassOsc.tune(freq(root - 12), time);
      for (int k = 0; k < 3; ++k) padOsc[k].tune(freq(t.key + degree(chord + 2 * k, t.minor) + 12), time);
      env = std::exp(-inBeat * 6.0f);
      padEnv = std::exp(-inBeat * 2.0f);
      hatEnv = 1;
    }
    float bass = (bassOsc.next() > 0 ? 1.0f : -1.0f) * 0.10f * env;
    float pad = (padOsc[0].next() + padOsc[1].next() + padOsc[2].next()) * 0.06f;
    pad *= 0.6f + 0.4f * padEnv;
    env *= envStep;
    padEnv *= padStep;
    noise = noise * 1664525u + 1013904223u;
    float hat = 0;
    if (inBeat > beat * 0.5f) {
      hat = (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * 0.05f * hatEnv;
      hatEnv *= hatStep;
    }
    // A short fade at both ends keeps the loop seam click-free.
    float edge = std::min(1.0f, std::min(time, static_cast<float>(n) / kRate - time) * 50.0f);
    clip.samples[i] = (bass + pad + hat) * edge;
  }
}

// Every tune's clip, made once per process; its samples come when it first plays.
engine::ClipRef tune(int index) {
  static const std::vector<engine::ClipRef> clips = [] {
    std::vector<engine::ClipRef> out;
    for (const Tune& t : kTunes) {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = t.name;
      clip->sampleRate = kRate;
      clip->seconds = static_cast<float>(sampleCount(t)) / kRate;
      clip->renderOnFirstPlay = [&t](engine::AudioClip& c) { render(c, t); };
      out.push_back(std::move(clip));
    }
    return out;
  }();
  return clips[static_cast<std::size_t>(index)];
}

}  // namespace

engine::ClipRef menuMusic() { return tune(0); }

engine::ClipRef radioMusic(int index) { return tune(1 + ((index % 12) + 12) % 12); }

}  // namespace scenes
