// Clips come from assets/sounds (made by tools/make_sounds.sh) and from the music
// synthesiser; the music source loops.
#include "scenes/managers/AudioManagerPiece.h"

#include "menus/MyMusicGamePlayMannager.h"
#include "scenes/managers/SynthMusic.h"

namespace scenes {

// Hangs two separate sources under one root, so that looping can be set for the music without
// touching the effects, then hands both to the manager component and fills its clip slots:
// recorded sounds by file name, tunes from the synthesiser. The caller gets the component back and
// may ignore it, as addLevelFlow does.
MyMusicGamePlayMannager& addAudioManager(engine::Engine& e) {
  auto& root = e.create("AudioManager");
  auto& music = e.create("MusicSource", &root).add<engine::AudioSource>();
  music.loop = true;
  auto& effects = e.create("EffectsSource", &root).add<engine::AudioSource>();
  auto& m = root.add<MyMusicGamePlayMannager>();
  m.MyAudioMusicSouce = music;
  m.MyAudioSource = effects;
  using engine::loadClip;
  m.ClickSoundClip = loadClip("click.wav");
  m.DoorClip = loadClip("door.wav");
  m.HornSoundclip = loadClip("horn.wav");
  m.FuelClip = loadClip("fuel.wav");
  m.GameFailClip = loadClip("fail.wav");
  m.CompleteClip = loadClip("complete.wav");
  m.CheckPointClip = loadClip("checkpoint.wav");
  m.ExtraBonusClip = loadClip("arrival.wav");
  m.Waitingclip = loadClip("waiting.wav");
  m.LowFuelClip = loadClip("low_fuel.wav");
  m.WhereDoYouWantClip = loadClip("where_to.wav");
  m.TakeMeToTheStop = {loadClip("take_me_1.wav"), loadClip("take_me_2.wav"), loadClip("take_me_3.wav"),
                       loadClip("take_me_4.wav")};
  // Twelve is the number of distinct radio tunes: radioMusic wraps its index, so a thirteenth
  // entry would repeat the first.
  for (int i = 0; i < 12; ++i) m.RadioClips.push_back(radioMusic(i));
  m.MainMenuClip = menuMusic();
  return m;
}

}  // namespace scenes
