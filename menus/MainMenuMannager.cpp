// First run (on creation): the stored sound volume becomes the listener's volume of that
// moment and the music volume 1. Every start (first frame) applies the stored volumes;
// the sliders and scheme buttons keep what the scene gives them until touched.
#include "menus/MainMenuMannager.h"

#include <string>

#include "ads/MyAdmobAds_Manager.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "state/AdKinds.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"

namespace {

// Drives the main menu through button handlers that switch panels, write settings to the store and
// request ads. Opening the settings or the exit confirmation brings up the large banner, and going
// back to the main panel hides it. A slider's value takes effect at once and is also stored, to be
// applied again on a later first frame. Actions behind an ad come in two halves: one handler
// stores the ad kind and sends the request, and a separate call such as ExitAfterAdsFun carries
// on. Widgets, the music source and the ad manager are looked up at each use and skipped when
// absent.
void largeBanner(bool show) {
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) show ? ads->ShowLargeAdmobBanner() : ads->HideLargeAdmobBanner();
}

// Null when either the audio manager or its music source is missing, so callers test the result.
// The source belongs to that manager, which outlives this scene, so a volume set through it lasts
// after the menu is left.
engine::AudioSource* musicSource() {
  auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get();
  return audio ? audio->MyAudioMusicSouce.get() : nullptr;
}

}  // namespace

void MainMenuMannager::fields(engine::FieldVisitor& v) {
  v("MainMenuPannel", MainMenuPannel);
  v("ExitPannel", ExitPannel);
  v("SettingPannel", SettingPannel);
  v("GetFreeCoinsPannel", GetFreeCoinsPannel);
  v("TotalCoins", TotalCoins);
  v("SteeringBtn", SteeringBtn);
  v("UIBtn", UIBtn);
  v("TiltBtn", TiltBtn);
  v("MyMusicSlider", MyMusicSlider);
  v("MySoundSlider", MySoundSlider);
  v("MyMainMenuAnimator", MyMainMenuAnimator);
  v("WatchVideoBtn", WatchVideoBtn);
  v("PrivacyUrl", PrivacyUrl);
}

void MainMenuMannager::operations(engine::Operations<MainMenuMannager>& o) {
  using M = MainMenuMannager;
  o("PlayBtnFuntion", &M::PlayBtnFuntion)("GarageBtnFuntion", &M::GarageBtnFuntion)("SettingBtn", &M::SettingBtn)(
      "ExitBtnFuntion", &M::ExitBtnFuntion)("ExitAfterAdsFun", &M::ExitAfterAdsFun)(
      "YesBtnFunction", &M::YesBtnFunction)("BackForAllBtn", &M::BackForAllBtn)(
      "GetFreeCoinsShowPannel", &M::GetFreeCoinsShowPannel)("GetFreeCoinsBtn", &M::GetFreeCoinsBtn)(
      "GetFreeCoinsHidePannel", &M::GetFreeCoinsHidePannel)("SoundSliderBtnFuntion", &M::SoundSliderBtnFuntion)(
      "MusicSliderBtnFunction", &M::MusicSliderBtnFunction)(
      "ChangeControllerBtnFunction", &M::ChangeControllerBtnFunction)("PrivecyBtnFunction", &M::PrivecyBtnFunction);
}

void MainMenuMannager::setPanel(const engine::Ref<engine::SceneObject>& panel, bool active) {
  if (auto* p = panel.get()) p->setActive(active);
}

void MainMenuMannager::setParameter(const char* name, bool value) {
  if (auto* a = MyMainMenuAnimator.get()) a->setBool(name, value);
}

// The flag is written last, after both volumes. Once it is anything but 0 the method returns
// early, so volumes the player has chosen since are not overwritten on later visits to the menu.
void MainMenuMannager::onCreate() {
  auto& prefs = engine::prefs();
  if (prefs.getInt(keys::GameStartFirstTime) != 0) return;
  prefs.setFloat(keys::MySoundValue, object().engine().listenerVolume);
  prefs.setFloat(keys::MyMusicValue, 1.0f);
  prefs.setInt(keys::GameStartFirstTime, 1);
}

// The stored volumes are read here, so onCreate must have filled them in on a first run. The three
// parameters put the animator on the main panel; the panels' active flags are not touched. The
// large banner is hidden in case it was still showing.
void MainMenuMannager::onFirstFrame() {
  auto& e = object().engine();
  auto& prefs = e.prefs();
  e.clock().timeScale = 1;
  e.listenerVolume = prefs.getFloat(keys::MySoundValue);
  if (auto* music = musicSource()) music->volume = prefs.getFloat(keys::MyMusicValue);
  instances::replaceOlder(instance, *this);
  setParameter("MainMenuPannel", true);
  setParameter("SettingPannel", false);
  setParameter("ExitPannel", false);
  largeBanner(false);
}

void MainMenuMannager::onFrame() {
  std::string coins = std::to_string(Wallet().coins());
  for (auto& text : TotalCoins)
    if (auto* t = text.get()) t->text = coins;
}

void MainMenuMannager::PlayBtnFuntion() { object().engine().loadScene("LevelModes"); }

void MainMenuMannager::GarageBtnFuntion() { object().engine().loadScene("Garage"); }

// Sets both the active flags and the animator parameters, the settings side on and the main side
// off; BackForAllBtn(1) undoes exactly these steps.
void MainMenuMannager::SettingBtn() {
  setPanel(SettingPannel, true);
  setPanel(MainMenuPannel, false);
  setParameter("MainMenuPannel", false);
  setParameter("SettingPannel", true);
  largeBanner(true);
}

// First half of leaving the game: the main panel goes away in both ways and the ad is requested.
// The confirmation is not opened here but in ExitAfterAdsFun.
void MainMenuMannager::ExitBtnFuntion() {
  setParameter("MainMenuPannel", false);
  setPanel(MainMenuPannel, false);
  storeKind(InterstitialKind::MainMenuExit);
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestInterstitial();
}

// Second half of leaving. The main panel was already hidden by ExitBtnFuntion, so only the
// confirmation and the banner are switched on.
void MainMenuMannager::ExitAfterAdsFun() {
  setPanel(ExitPannel, true);
  setParameter("ExitPannel", true);
  largeBanner(true);
}

void MainMenuMannager::YesBtnFunction() { object().engine().system().quit(); }

// 1 comes back from the settings and 0 from the exit confirmation; any other number changes
// nothing. Both ways end with the main panel on, in flag and parameter, and the large banner
// hidden.
void MainMenuMannager::BackForAllBtn(int Number) {
  if (Number == 1) {
    setPanel(SettingPannel, false);
    setPanel(MainMenuPannel, true);
    setParameter("MainMenuPannel", true);
    setParameter("SettingPannel", false);
    largeBanner(false);
  } else if (Number == 0) {
    setPanel(MainMenuPannel, true);
    setPanel(ExitPannel, false);
    setParameter("MainMenuPannel", true);
    setParameter("ExitPannel", false);
    largeBanner(false);
  }
}

void MainMenuMannager::GetFreeCoinsShowPannel() { setPanel(GetFreeCoinsPannel, true); }

// The animator is switched together with the button, so the button does not go on animating while
// it cannot be pressed.
void MainMenuMannager::setWatchButton(bool available) {
  auto* button = WatchVideoBtn.get();
  if (!button) return;
  button->interactable = available;
  if (auto* animator = button->object().get<engine::Animator>()) animator->setEnabled(available);
}

// The button is disabled before the request, so a second press cannot ask for another ad
// meanwhile. Closing the panel through GetFreeCoinsHidePannel enables it again.
void MainMenuMannager::GetFreeCoinsBtn() {
  setWatchButton(false);
  storeKind(RewardKind::MainMenuFreeCoins);
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestRewardedVideo();
}

void MainMenuMannager::GetFreeCoinsHidePannel() {
  setWatchButton(true);
  setPanel(GetFreeCoinsPannel, false);
}

void MainMenuMannager::SoundSliderBtnFuntion() {
  auto* slider = MySoundSlider.get();
  if (!slider) return;
  object().engine().listenerVolume = slider->value;
  engine::prefs().setFloat(keys::MySoundValue, slider->value);
}

// Without a music source the value is still stored, and onFirstFrame applies it the next time the
// menu starts with a source present.
void MainMenuMannager::MusicSliderBtnFunction() {
  auto* slider = MyMusicSlider.get();
  if (!slider) return;
  if (auto* music = musicSource()) music->volume = slider->value;
  engine::prefs().setFloat(keys::MyMusicValue, slider->value);
}

// An index outside 0 to 2 returns before a button or the stored scheme changes.
void MainMenuMannager::ChangeControllerBtnFunction(int s) {
  if (s < 0 || s > 2) return;
  // The order here gives the stored number its meaning: 0 is UIBtn, 1 SteeringBtn, 2 TiltBtn. With
  // s = 1, SteeringBtn stops being interactable and the other two become so, which marks the
  // current choice. Reordering the array would change what an already stored index selects.
  engine::Button* chosen[] = {UIBtn.get(), SteeringBtn.get(), TiltBtn.get()};
  for (int i = 0; i < 3; ++i)
    if (chosen[i]) chosen[i]->interactable = i != s;
  engine::prefs().setInt(keys::ControlIndex, s);
}

void MainMenuMannager::PrivecyBtnFunction() { object().engine().system().openUrl(PrivacyUrl); }
