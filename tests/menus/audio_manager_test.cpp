// The audio manager as the screens use it: the radio's cycle across runs, the
// take-me-to-the-stop lines (never the last of the set), effects as overlapping
// one-shots, and a second manager in a later scene giving way to the first.
#include <gtest/gtest.h>

#include <set>

#include "app/ScriptSession.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/managers/SynthMusic.h"

using curbside::Json;

namespace {

// Both scenes build an audio manager of their own, so loading the second after the first brings
// two together. The engine is new for each test, but the manager's instance pointer is static.
struct AudioManager : ::testing::Test {
  engine::Engine e;
  // Declared after the engine because it is built on it, and so destroyed before it.
  curbside::ScriptSession s{e, 1 / 60.f};
  void SetUp() override {
    // The static pointer outlives the previous test's engine. It has to be cleared before the
    // load, or the new manager would meet a stale instance.
    MyMusicGamePlayMannager::MyMusicGP_Instance = nullptr;
    e.scenes().add("Menu", [](engine::Engine& en) { scenes::addAudioManager(en); });
    e.scenes().add("Play", [](engine::Engine& en) { scenes::addAudioManager(en); });
    run("load Menu");
  }
  // A refused line is reported with its answer, which is still returned to the caller.
  Json run(const std::string& line) {
    Json j = *s.run(line);
    EXPECT_TRUE(j["ok"].get<bool>()) << line << " -> " << j.dump();
    return j;
  }
  std::string radioStep() {
    run("call MyMusicGamePlayMannager.ChangeMusicClipBtnFunction");
    return run("get MusicSource")["clip"].get<std::string>();
  }
};

struct RadioCase {
  const char* stored;  // what "RadioMusic" holds before the step ("" for absent)
  int plays;           // the radio clip played
  // The index after the one played, going back to 0 after 11.
  int storesNext;
};
void PrintTo(const RadioCase& c, std::ostream* os) { *os << (*c.stored ? c.stored : "absent"); }

class RadioSteps : public AudioManager, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioSteps, PlayTheStoredClipAndStoreTheNext) {
  const RadioCase& c = GetParam();
  // An empty string writes nothing, so the step meets an absent key, which is a different case
  // from a stored 0.
  if (*c.stored) run(std::string("pref set RadioMusic int ") + c.stored);
  EXPECT_EQ(radioStep(), scenes::radioMusic(c.plays)->name);
  EXPECT_EQ(run("pref get RadioMusic")["value"], c.storesNext);
  EXPECT_TRUE(run("get MusicSource")["playing"].get<bool>());
}

// 11 is the last clip, so it plays and 0 is stored. 57 and -1 lie outside 0 to 11: both play clip
// 0 and store 1, as an absent key does.
INSTANTIATE_TEST_SUITE_P(Radio, RadioSteps,
                         ::testing::Values(RadioCase{"", 0, 1}, RadioCase{"1", 1, 2}, RadioCase{"11", 11, 0},
                                           RadioCase{"57", 0, 1}, RadioCase{"-1", 0, 1}));

TEST_F(AudioManager, TheRadioGoesRoundAllTwelveClipsInOrder) {
  std::vector<std::string> heard;
  // From an absent key, step i plays clip i. The thirteenth step is there to show the return to
  // the first clip.
  for (int i = 0; i < 13; ++i) heard.push_back(radioStep());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(heard[static_cast<std::size_t>(i)], scenes::radioMusic(i)->name);
  EXPECT_EQ(heard[12], heard[0]);
}

TEST_F(AudioManager, TheTakeMeToTheStopDrawNeverPicksTheLastLine) {
  auto* m = MyMusicGamePlayMannager::MyMusicGP_Instance.get();
  ASSERT_EQ(m->TakeMeToTheStop.size(), 4u);
  // Reading the sounds once beforehand drops what was played earlier, so the 300 counted below
  // come from the draws alone.
  run("sounds");
  // With even draws over all four lines, the chance of 300 calls missing the last one is (3/4) to
  // the power 300, far too small to pass by luck.
  for (int i = 0; i < 300; ++i) run("call MyMusicGamePlayMannager.MissionSoundFunction");
  std::set<std::string> lines;
  Json sounds = run("sounds")["sounds"];
  EXPECT_EQ(sounds.size(), 300u);
  for (auto& snd : sounds) lines.insert(snd["clip"].get<std::string>());
  // Three different names show that each of the other lines does come up, not merely that the last
  // is absent.
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines.count(m->TakeMeToTheStop[3]->name), 0u);
}

TEST_F(AudioManager, EffectsOverlapOnTheEffectsSource) {
  run("sounds");
  run("call MyMusicGamePlayMannager.DoorOpenCloseSoundFunction");
  run("call MyMusicGamePlayMannager.TaxiHornSoundFunction");
  Json sounds = run("sounds")["sounds"];
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0]["clip"], "door");
  EXPECT_EQ(sounds[1]["clip"], "horn");
  EXPECT_EQ(sounds[1]["source"], "EffectsSource");
  // No time is run between the two calls, so the door is still held as a one-shot when the horn
  // joins it.
  EXPECT_EQ(MyMusicGamePlayMannager::MyMusicGP_Instance->MyAudioSource->oneShots().size(), 2u);
}

TEST_F(AudioManager, ASecondManagerInALaterSceneGivesWayAndTheMusicPlaysOn) {
  auto* first = MyMusicGamePlayMannager::MyMusicGP_Instance.get();
  run("call MyMusicGamePlayMannager.PlayMainMenuMusic");
  // These two seconds separate the start time from the load, so a restart in the next scene would
  // give a visibly later startedAt.
  run("seconds 2");
  double started = first->MyAudioMusicSouce->startedAt();
  run("load Play");
  EXPECT_EQ(MyMusicGamePlayMannager::MyMusicGP_Instance.get(), first);
  int managers = 0;
  // The cast gives null for a null entry as well as for another type, so empty slots are not
  // counted.
  for (auto* b : e.behaviours())
    if (dynamic_cast<MyMusicGamePlayMannager*>(b)) ++managers;
  EXPECT_EQ(managers, 1);
  Json music = run("get MusicSource");
  EXPECT_EQ(music["clip"], scenes::menuMusic()->name);
  EXPECT_TRUE(music["playing"].get<bool>());
  EXPECT_EQ(first->MyAudioMusicSouce->startedAt(), started);  // not restarted
}

// Tunes made in code are rendered when a source first plays them, once; the radio's
// tune has its samples by the time it sounds.
TEST_F(AudioManager, AClipLeftToItsFirstPlayIsRenderedThenAndOnlyOnce) {
  int renders = 0;
  auto clip = std::make_shared<engine::AudioClip>();
  clip->seconds = 1;
  // One second at 100 samples per second matches the 100 samples the callback fills in.
  clip->sampleRate = 100;
  clip->renderOnFirstPlay = [&renders](engine::AudioClip& c) {
    ++renders;
    c.samples.assign(100, 0.5f);
  };
  engine::AudioSource& music = *MyMusicGamePlayMannager::MyMusicGP_Instance->MyAudioMusicSouce.get();
  music.playOneShot(clip);
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(clip->samples.size(), 100u);
  // The same clip now goes through the source's main slot instead of a one-shot, and both routes
  // must share the one render.
  music.clip = clip;
  music.play();
  EXPECT_EQ(renders, 1) << "rendered once, whoever plays it next";

  radioStep();
  // This refers to the source's own slot, which the radio step has just filled, so it is the
  // radio's tune and no longer the test clip.
  const engine::ClipRef& tune = music.clip;
  // The tolerance of one sample allows for length times rate not being a whole number.
  EXPECT_NEAR(static_cast<double>(tune->samples.size()), tune->seconds * static_cast<double>(tune->sampleRate), 1);
}

}  // namespace
