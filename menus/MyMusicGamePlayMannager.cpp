// Effects play once on the effects source over whatever already plays; the radio steps
// through its first twelve clips across runs and launches ("RadioMusic").
#include "menus/MyMusicGamePlayMannager.h"

#include "platform/engine.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"

namespace {
constexpr int kRadioClips = 12;
}

void MyMusicGamePlayMannager::fields(engine::FieldVisitor& v) {
  v("MyAudioMusicSouce", MyAudioMusicSouce);
  v("MyAudioSource", MyAudioSource);
  // Clips show by name (a copy: inspecting never changes a clip).
  auto name = [](const engine::ClipRef& c) { return c ? c->name : std::string(); };
  auto names = [&](const std::vector<engine::ClipRef>& list) {
    std::vector<std::string> out;
    for (auto& c : list) out.push_back(name(c));
    return out;
  };
  std::string click = name(ClickSoundClip), door = name(DoorClip), horn = name(HornSoundclip), fuel = name(FuelClip),
              fail = name(GameFailClip), complete = name(CompleteClip), check = name(CheckPointClip),
              bonus = name(ExtraBonusClip), wait = name(Waitingclip), where = name(WhereDoYouWantClip),
              menu = name(MainMenuClip), lowFuel = name(LowFuelClip);
  std::vector<std::string> takeMe = names(TakeMeToTheStop), radio = names(RadioClips);
  v("ClickSoundClip", click);
  v("DoorClip", door);
  v("HornSoundclip", horn);
  v("FuelClip", fuel);
  v("GameFailClip", fail);
  v("CompleteClip", complete);
  v("CheckPointClip", check);
  v("ExtraBonusClip", bonus);
  v("Waitingclip", wait);
  v("WhereDoYouWantClip", where);
  v("TakeMeToTheStop", takeMe);
  v("RadioClips", radio);
  v("MainMenuClip", menu);
  v("LowFuelClip", lowFuel);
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

void MyMusicGamePlayMannager::onCreate() { instances::keepFirst(MyMusicGP_Instance, *this); }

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
void MyMusicGamePlayMannager::FinalPointSoundFunction() { effect(ExtraBonusClip); }
void MyMusicGamePlayMannager::IamWaitingClipFunction() { effect(Waitingclip); }
void MyMusicGamePlayMannager::WheredoyouwantClipFunction() { effect(WhereDoYouWantClip); }

void MyMusicGamePlayMannager::MissionSoundFunction() {
  if (TakeMeToTheStop.empty()) return;  // nothing to say
  int n = static_cast<int>(TakeMeToTheStop.size());
  // The draw's upper bound is n - 1 (excluded): the last line of the set is never picked.
  int pick = engine::engine().random().range(0, n - 1);
  effect(TakeMeToTheStop[static_cast<std::size_t>(pick)]);
}

void MyMusicGamePlayMannager::ChangeMusicClipBtnFunction() {
  auto& prefs = engine::prefs();
  int v = prefs.getInt(keys::RadioMusic);
  int c = (v >= 1 && v <= kRadioClips - 1) ? v : 0;
  auto* music = MyAudioMusicSouce.get();
  if (music && static_cast<std::size_t>(c) < RadioClips.size()) {
    music->clip = RadioClips[static_cast<std::size_t>(c)];
    music->play();
  }
  prefs.setInt(keys::RadioMusic, c < kRadioClips - 1 ? c + 1 : 0);
}

void MyMusicGamePlayMannager::PlayMainMenuMusic() {
  if (auto* music = MyAudioMusicSouce.get()) {
    music->clip = MainMenuClip;
    music->play();
  }
}
