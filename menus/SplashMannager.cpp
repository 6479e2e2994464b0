// The menu clip starts on the splash and plays on through the menus; the pause before
// the app-open ad is fixed.
#include "menus/SplashMannager.h"

#include "ads/MyAdmobAds_Manager.h"
#include "menus/MyMusicGamePlayMannager.h"

namespace {
constexpr float kSplashSeconds = 3;
}

void SplashMannager::operations(engine::Operations<SplashMannager>& o) {
  o("MainMenuFunction", &SplashMannager::MainMenuFunction);
}

void SplashMannager::onFirstFrame() {
  if (auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get()) audio->PlayMainMenuMusic();
  invoke("MainMenuFunction", kSplashSeconds);
}

void SplashMannager::MainMenuFunction() {
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestAppOpenAd();
}
