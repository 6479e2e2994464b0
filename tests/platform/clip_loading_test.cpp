// Sound clips from the assets: loading reads a clip's length, not its samples (a scene's
// clips cost nothing until they sound); the first play decodes them, once, whichever
// source plays first; a missing file is a silent clip of the asked length and one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace {

TEST(ClipLoading, AClipKnowsItsLengthAtOnceAndIsDecodedWhenFirstPlayed) {
  engine::Engine e;
  auto& speaker = e.create("Speaker").add<engine::AudioSource>();
  for (const char* file : {"click.wav", "where_to.wav"}) {
    SCOPED_TRACE(file);
    engine::ClipRef clip = engine::loadClip(file);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->seconds, 0.05f);
    EXPECT_TRUE(clip->samples.empty()) << "nothing decoded before it sounds";

    speaker.playOneShot(clip);
    EXPECT_NEAR(static_cast<double>(clip->samples.size()), clip->seconds * static_cast<double>(clip->sampleRate), 1);
    EXPECT_TRUE(std::any_of(clip->samples.begin(), clip->samples.end(), [](float s) { return std::fabs(s) > 0.01f; }))
        << "the recorded sound, not silence";
    std::vector<float> first = clip->samples;
    speaker.clip = clip;
    speaker.play();
    EXPECT_EQ(clip->samples, first) << "decoded once, whoever plays it next";
  }
  EXPECT_EQ(e.log().takeErrors(), std::vector<std::string>{});

  engine::ClipRef missing = engine::loadClip("no_such_clip.wav", 2.0f);
  EXPECT_EQ(missing->seconds, 2.0f);
  speaker.playOneShot(missing);
  EXPECT_TRUE(missing->samples.empty());
  EXPECT_EQ(e.log().takeErrors(), std::vector<std::string>{"Sound clip 'no_such_clip.wav' could not be read"});
}

}  // namespace
