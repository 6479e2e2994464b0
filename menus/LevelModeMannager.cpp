// Game play always starts with radio music rather than the menu clip: the radio step
// comes just before "GamePlay" loads. The load is asynchronous so the loading panel is
// on screen while the scene is built.
#include "menus/LevelModeMannager.h"

#include <string>

#include "ads/MyAdmobAds_Manager.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "state/AdKinds.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"

// Runs the mode screen as a chain of separate calls. A pick stores the mode and goes straight on
// to the interstitial request, while the opt-in button requests a rewarded ad instead. Both
// request methods store an ad kind first and return without loading anything; the move into game
// play is made by RewardNoAfterAdsFun, a call of its own. The coin text is refreshed from the
// wallet on every frame.
void LevelModeMannager::fields(engine::FieldVisitor& v) {
  v("LevelModePannel", LevelModePannel);
  v("LoadingPannel", LoadingPannel);
  v("TotalCoinsText", TotalCoinsText);
}

void LevelModeMannager::operations(engine::Operations<LevelModeMannager>& o) {
  using L = LevelModeMannager;
  o("PickDroupLevel", &L::PickDroupLevel)("RewardNoBtnFunction", &L::RewardNoBtnFunction)(
      "RewardYesBtnFunction", &L::RewardYesBtnFunction)("RewardNoAfterAdsFun", &L::RewardNoAfterAdsFun)(
      "BackBtnFun", &L::BackBtnFun)("OnClickBtnSoundFunction", &L::OnClickBtnSoundFunction);
}

// Time is set back to normal speed, so a scale changed earlier does not carry on into this screen.
void LevelModeMannager::onFirstFrame() {
  instances::replaceOlder(LM_Instance, *this);
  object().engine().clock().timeScale = 1;
}

void LevelModeMannager::onFrame() {
  if (auto* t = TotalCoinsText.get()) t->text = std::to_string(Wallet().coins());
}

// The mode is stored before the ad is requested, so it is already in place when game play loads.
// The number is stored as given, with no range check.
void LevelModeMannager::PickDroupLevel(int LevelMode) {
  engine::prefs().setInt(keys::LevelMode, LevelMode);
  if (auto* panel = LevelModePannel.get()) panel->setActive(false);
  RewardNoBtnFunction();
}

void LevelModeMannager::RewardNoBtnFunction() {
  storeKind(InterstitialKind::ModeStart);
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestInterstitial();
}

void LevelModeMannager::RewardYesBtnFunction() {
  storeKind(RewardKind::ModeStart);
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestRewardedVideo();
}

// The panel and the radio step are each skipped when their object is absent; the load is started
// either way.
void LevelModeMannager::RewardNoAfterAdsFun() {
  if (auto* panel = LoadingPannel.get()) panel->setActive(true);
  if (auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get()) audio->ChangeMusicClipBtnFunction();
  object().engine().loadSceneAsync("GamePlay");
}

void LevelModeMannager::BackBtnFun() { object().engine().loadScene("MainMenu"); }

void LevelModeMannager::OnClickBtnSoundFunction() {}
