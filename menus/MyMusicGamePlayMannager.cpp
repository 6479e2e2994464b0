// Effects play once on the effects source over whatever already plays; the radio steps
// through its first twelve clips across runs and launches ("RadioMusic").
#include "menus/MyMusicGamePlayMannager.h"

#include "platform/engine.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"

namespace {
// The count is fixed, whatever the size of RadioClips: the stored index runs from 0 to 11 even
// when the list holds fewer clips.
constexpr int kRadioClips = 12;
}

void MyMusicGamePlayMannager::fields(engine::FieldVisitor& v) {
  v("MyAudioMusicSouce", MyAudioMusicSouce);
  v("MyAudioSource", MyAudioSource);
  v("ClickSoundClip", ClickSoundClip);
  v("DoorClip", DoorClip);
  v("HornSoundclip", HornSoundclip);
  v("FuelClip", FuelClip);
  v("GameFailClip", GameFailClip);
  v("CompleteClip", CompleteClip);
  v("CheckPointClip", CheckPointClip);
  v("ExtraBonusClip", ExtraBonusClip);
  v("Waitingclip", Waitingclip);
  v("WhereDoYouWantClip", WhereDoYouWantClip);
  v("TakeMeToTheStop", TakeMeToTheStop);
  v("RadioClips", RadioClips);
  v("MainMenuClip", MainMenuClip);
  v("LowFuelClip", LowFuelClip);
}

void MyMusicGamePlayMannager::operations(engine::Operations<MyMusicGamePlayMannager>& o) {
  using M = MyMusicGamePlayMannager;
  o("PlayOnClickSoundBtnFunction", &M::PlayOnClickSoundBtnFunction)(
      "DoorOpenCloseSoundFunction", &M::DoorOpenCloseSoundFunction)("TaxiHornSoundFunction", &M::TaxiHornSoundFunction)(
      "FuelSoundFunction", &M::FuelSoundFunction)("GameFailSoundFunction", &M::GameFailSoundFunction)(
      "CompleteSoundFunction", &M::CompleteSoundFunction)("CheckPointSoundFunction", &M::CheckPointSoundFunction)(
      "FinalPointSoundFunction", &M::FinalPointSoundFunction)("IamWaitingClipFunction", &M::IamWaitingClipFunction)(
      "WheredoyouwantClipFunction", &M::WheredoyouwantClipFunction)("MissionSoundFunction", &M::MissionSoundFunction)(
      "ChangeMusicClipBtnFunction", &M::ChangeMusicClipBtnFunction)("PlayMainMenuMusic", &M::PlayMainMenuMusic)(
      "LowFuelSoundFunction", &M::LowFuelSoundFunction);
}

// The first manager created takes the shared reference, which other scripts such as the splash
// look up before asking for a sound.
void MyMusicGamePlayMannager::onCreate() { instances::keepFirst(MyMusicGP_Instance, *this); }

// All one-shot sounds pass through here, so a missing effects source silences them without
// failing, and the music source is never touched.
void MyMusicGamePlayMannager::effect(const engine::ClipRef& clip) {
  if (auto* s = MyAudioSource.get()) s->playOneShot(clip);
}

void MyMusicGamePlayMannager::PlayOnClickSoundBtnFunction() { effect(ClickSoundClip); }
void MyMusicGamePlayMannager::DoorOpenCloseSoundFunction() { effect(DoorClip); }
void MyMusicGamePlayMannager::TaxiHornSoundFunction() { effect(HornSoundclip); }
void MyMusicGamePlayMannager::FuelSoundFunction() { effect(FuelClip); }
void MyMusicGamePlayMannager::GameFailSoundFunction() { effect(GameFailClip); }
void MyMusicGamePlayMannager::CompleteSoundFunction() { effect(CompleteClip); }
void MyMusicGamePlayMannager::CheckPointSoundFunction() { effect(CheckPointClip); }
void MyMusicGamePlayMannager::LowFuelSoundFunction() { effect(LowFuelClip); }
// Plays the extra bonus clip; there is no separate clip for the final point.
void MyMusicGamePlayMannager::FinalPointSoundFunction() { effect(ExtraBonusClip); }
void MyMusicGamePlayMannager::IamWaitingClipFunction() { effect(Waitingclip); }
void MyMusicGamePlayMannager::WheredoyouwantClipFunction() { effect(WhereDoYouWantClip); }

void MyMusicGamePlayMannager::MissionSoundFunction() {
  // Without this return an empty set would give the draw the bounds 0 and -1, and the lookup below
  // would index a list with no elements.
  if (TakeMeToTheStop.empty()) return;  // nothing to say
  int n = static_cast<int>(TakeMeToTheStop.size());
  // The draw's upper bound is n - 1 (excluded): the last line of the set is never picked.
  int pick = engine::engine().random().range(0, n - 1);
  effect(TakeMeToTheStop[static_cast<std::size_t>(pick)]);
}

// The stored number names the clip to play next, not the one playing: each call plays that clip
// and then stores its successor, so the radio carries on from there after a restart.
void MyMusicGamePlayMannager::ChangeMusicClipBtnFunction() {
  auto& prefs = engine::prefs();
  int v = prefs.getInt(keys::RadioMusic);
  // Stored values 1 to 11 are kept and anything else becomes 0, so 12 or -3 starts again at the
  // first clip and the index below cannot be negative.
  int c = (v >= 1 && v <= kRadioClips - 1) ? v : 0;
  auto* music = MyAudioMusicSouce.get();
  // With no source, or a list too short for c, the music stays as it is, but the step below still
  // happens, so a later call can reach a clip that exists.
  if (music && static_cast<std::size_t>(c) < RadioClips.size()) {
    music->clip = RadioClips[static_cast<std::size_t>(c)];
    music->play();
  }
  // Wraps after the last slot: 10 stores 11, and 11 stores 0.
  prefs.setInt(keys::RadioMusic, c < kRadioClips - 1 ? c + 1 : 0);
}

// Leaves the radio's stored position alone, so the next radio change picks up where the radio left
// off.
void MyMusicGamePlayMannager::PlayMainMenuMusic() {
  if (auto* music = MyAudioMusicSouce.get()) {
    music->clip = MainMenuClip;
    music->play();
  }
}
