// Mixing the sound sources: a clip at the source's volume times the listener volume,
// looping or ending, overlapping one-shots adding up, silent sources and inactive
// objects adding nothing, resampling to the device's rate and clipping the sum.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/sdl/sound_mixer.h"

namespace render_test {
namespace {

// A clip holding `value` for `seconds` at 100 samples a second.
engine::ClipRef steady(float value, float seconds) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = "steady";
  c->sampleRate = 100;
  c->samples.assign(static_cast<std::size_t>(seconds * 100), value);
  c->seconds = seconds;
  return c;
}

class Mixer : public ::testing::Test {
 protected:
  std::vector<float> mix(double from, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames), 9.0f);
    mixer.mix(e, from, frames, out.data());
    return out;
  }
  engine::AudioSource& source(engine::ClipRef clip) {
    auto& s = e.create("Speaker").add<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
  }
  engine::Engine e;
  engine::SoundMixer mixer{100};
};

TEST_F(Mixer, ClipPlaysAtItsVolumeTimesTheListenerVolumeUntilItEnds) {
  auto& s = source(steady(0.8f, 1));
  s.volume = 0.5f;
  e.listenerVolume = 0.5f;
  EXPECT_EQ(mix(0, 10), std::vector<float>(10, 0.0f)) << "not playing yet";
  s.play();
  auto out = mix(0.5, 100);  // from half way through the clip, for a second
  EXPECT_FLOAT_EQ(out[0], 0.2f);
  EXPECT_FLOAT_EQ(out[49], 0.2f);
  EXPECT_FLOAT_EQ(out[50], 0.0f) << "the clip ended";
  s.loop = true;
  out = mix(0.5, 100);
  EXPECT_FLOAT_EQ(out[75], 0.2f) << "a looping clip goes round";
}

TEST_F(Mixer, OneShotsOverlapAndSumWithClipping) {
  auto& s = source(nullptr);
  s.playOneShot(steady(0.4f, 1));
  s.playOneShot(steady(0.4f, 1), 0.5f);
  auto out = mix(0, 10);
  EXPECT_FLOAT_EQ(out[0], 0.6f);
  s.playOneShot(steady(0.9f, 1));
  out = mix(0, 10);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "the sum is clipped";
}

TEST_F(Mixer, InactiveOrStoppedSourcesAreSilent) {
  auto& s = source(steady(0.5f, 1));
  s.loop = true;
  s.play();
  EXPECT_FLOAT_EQ(mix(0, 1)[0], 0.5f);
  s.object().setActive(false);
  EXPECT_FLOAT_EQ(mix(0, 1)[0], 0.0f);
  s.object().setActive(true);
  s.play();
  s.stop();
  EXPECT_FLOAT_EQ(mix(0, 1)[0], 0.0f);
  s.play();
  e.listenerVolume = 0;
  EXPECT_FLOAT_EQ(mix(0, 1)[0], 0.0f);
}

TEST_F(Mixer, ResamplesToTheDeviceRate) {
  auto c = std::make_shared<engine::AudioClip>();
  c->sampleRate = 50;  // half the device's rate: every other output sample lies between two
  c->samples = {0.0f, 1.0f, 0.0f, 1.0f};
  c->seconds = 0.08f;
  auto& s = source(c);
  s.play();
  auto out = mix(0, 6);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
  EXPECT_FLOAT_EQ(out[2], 1.0f);
  EXPECT_FLOAT_EQ(out[3], 0.5f);
}

TEST_F(Mixer, PitchReadsTheClipFasterAndAChangeCarriesOnFromWhereItWas) {
  auto c = std::make_shared<engine::AudioClip>();
  c->sampleRate = 100;  // a ramp: sample k holds k / 1000, so a value tells the place
  for (int k = 0; k < 1000; ++k) c->samples.push_back(static_cast<float>(k) / 1000.0f);
  c->seconds = 10;
  auto& s = source(c);
  s.loop = true;
  s.pitch = 2;
  s.play();
  auto out = mix(0, 10);
  EXPECT_NEAR(out[1] - out[0], 0.002f, 1e-6f) << "two samples of the clip per output sample";
  EXPECT_NEAR(out[9], 0.018f, 1e-6f);
  s.pitch = 0.5f;  // the next stretch goes on from sample 20, half a sample at a time
  out = mix(0.1, 4);
  EXPECT_NEAR(out[0], 0.020f, 1e-6f);
  EXPECT_NEAR(out[3], 0.0215f, 1e-6f);
  s.play();  // a new play (at time 0 again) starts from the top at the new pitch
  out = mix(0, 2);
  EXPECT_NEAR(out[0], 0.0f, 1e-6f);
  EXPECT_NEAR(out[1], 0.0005f, 1e-6f);
}

}  // namespace
}  // namespace render_test
