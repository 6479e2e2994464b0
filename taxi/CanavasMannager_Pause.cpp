// Pause, settings and the small buttons of the game-play screen. Every second pause
// shows an interstitial first ("PauseInterAd" alternates and is kept across runs). A
// pause with no trip in progress drops the pending call, and the resume schedules a new
// one; during a trip nothing is cancelled. The time scale is never touched: only the
// taxi, the controller's frame work and the countdown stop.
#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "platform/wiring.h"
#include "state/MyStaticMannager.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"
#include "vehicle/parado_manger.h"

namespace {

void setInteractable(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* obj = o.get())
    if (auto* b = obj->get<engine::Button>()) b->interactable = on;
}

}  // namespace

// ---- Pause and resume ----

void CanavasMannager::PauseBtnFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  auto& prefs = engine::prefs();
  setKinematic(selected->taxi, true);
  setPanelParameter("GamePlayPannel", false);
  setActive(GamePlayPannel, false);
  if (prefs.getInt(keys::PauseInterAd) == 1) {
    prefs.setInt(keys::PauseInterAd, 0);
    requestInterstitial(InterstitialKind::Pause);
  } else {
    prefs.setInt(keys::PauseInterAd, 1);
    PasueAfterAdsShowFun();
  }
  if (passengerMode() && !MyStaticMannager::Timmer) {
    cancelInvoke();
    if (activeInHierarchy(CallingPessangerPannel)) setActive(CallingPessangerPannel, false);
  }
  MyStaticMannager::GameStart = false;
}

void CanavasMannager::PasueAfterAdsShowFun() {
  setActive(GamePausePannel, true);
  setPanelParameter("PausePannel", true);
  showLargeBanner(true);
}

void CanavasMannager::ResumeBtnFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  setKinematic(selected->taxi, false);
  setActive(GamePlayPannel, true);
  setActive(GamePausePannel, false);
  setPanelParameter("GamePlayPannel", true);
  setPanelParameter("PausePannel", false);
  MyStaticMannager::GameStart = true;
  if (passengerMode() && !MyStaticMannager::Timmer) invoke("PessagerCallingFunction", gameplay::kNextCallDelay);
  if (auto* controls = parado_manger::GM.get()) controls->SwitchControl();
  showLargeBanner(false);
}

// ---- Settings ----

void CanavasMannager::SettingBtnFunction() {
  setPanelParameter("PausePannel", false);
  setPanelParameter("SettingPannel", true);
  setActive(GamePausePannel, false);
  setActive(GameSettingPannel, true);
}

void CanavasMannager::BackSettingBtnFunc() {
  setPanelParameter("SettingPannel", false);
  setPanelParameter("PausePannel", true);
  setActive(GameSettingPannel, false);
  setActive(GamePausePannel, true);
}

// ---- Volumes ----

void CanavasMannager::SoundSliderBtnFuntion() {
  auto* slider = MySoundSlider.get();
  if (!CURBSIDE_WIRED(slider, "the sound slider that calls this")) return;
  engine::engine().listenerVolume = slider->value;
  engine::prefs().setFloat(keys::MySoundValue, slider->value);
}

void CanavasMannager::MusicSliderBtnFunction() {
  auto* slider = MyMusicSlider.get();
  if (!CURBSIDE_WIRED(slider, "the music slider that calls this")) return;
  setMusicVolume(slider->value);
  engine::prefs().setFloat(keys::MyMusicValue, slider->value);
}

void CanavasMannager::DefultMusicValue() { setMusicVolume(engine::prefs().getFloat(keys::MyMusicValue)); }

// ---- Control scheme ----

void CanavasMannager::ChangeControllerBtnFunction(int scheme) {
  if (scheme < parado_manger::Paddle || scheme > parado_manger::Tilt) return;
  // The chosen scheme's button goes grey; the choice applies on resume.
  setInteractable(UIBtn, scheme != parado_manger::Paddle);
  setInteractable(SteeringBtn, scheme != parado_manger::Steering);
  setInteractable(TiltBtn, scheme != parado_manger::Tilt);
  engine::prefs().setInt(keys::ControlIndex, scheme);
}

// ---- Radio and horn ----

void CanavasMannager::RadioBtnFunction() {
  if (auto* a = audio()) a->ChangeMusicClipBtnFunction();
}

void CanavasMannager::HronBtnFunction() {
  if (auto* a = audio()) a->TaxiHornSoundFunction();
}

// ---- Free coins ----

void CanavasMannager::GetFreeCoinShowPannel() {
  showLargeBanner(false);
  setActive(GetFreeCoinPannel, true);
}

void CanavasMannager::GetFreeCoinHidePannel() {
  setActive(GetFreeCoinPannel, false);
  showLargeBanner(true);
}

void CanavasMannager::GetFreeCoinsBtnFunction() { requestRewarded(RewardKind::GamePlayFreeCoins); }
