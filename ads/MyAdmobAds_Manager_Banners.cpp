// The two banner slots, the game-play banner and the large banner. Both behave alike
// and share one set of steps, given the slot's fields. The large banner is requested
// once, when the SDK has initialized; its first ad is hidden on arrival, and the
// screens then show and hide it. Show, hide and destroy act only online, with the
// initialization checked, after the slot's first ad, on a held view.
#include "ads/MyAdmobAds_Manager.h"
#include "platform/engine.h"

// ---- The game-play banner ----

void MyAdmobAds_Manager::CreateGamePlayBannerView() {
  createBannerView(&MyAdmobAds_Manager::gamePlaybannerView, bannerID, engine::AdSize::standardBanner(),
                   bannerGamePlayPosition, "gameplay", &MyAdmobAds_Manager::ListenToAdEventsGamePlayBanner);
}

void MyAdmobAds_Manager::ListenToAdEventsGamePlayBanner() {
  listenToBanner(&MyAdmobAds_Manager::gamePlaybannerView, &MyAdmobAds_Manager::GamePlayBannerOnceLoaded);
}

void MyAdmobAds_Manager::RequestGamePlayBanner() {
  requestBanner(&MyAdmobAds_Manager::gamePlaybannerView, &MyAdmobAds_Manager::CreateGamePlayBannerView);
}

void MyAdmobAds_Manager::ShowGamePlayAdmobBanner() {
  setBannerVisible(&MyAdmobAds_Manager::gamePlaybannerView, &MyAdmobAds_Manager::GamePlayBannerOnceLoaded, true);
}

void MyAdmobAds_Manager::HideGamePlayAdmobBanner() {
  setBannerVisible(&MyAdmobAds_Manager::gamePlaybannerView, &MyAdmobAds_Manager::GamePlayBannerOnceLoaded, false);
}

void MyAdmobAds_Manager::DestroyGamePlayBanner() { destroyBanner(&MyAdmobAds_Manager::gamePlaybannerView); }

// ---- The large banner ----

void MyAdmobAds_Manager::CreateLargeBannerView() {
  createBannerView(&MyAdmobAds_Manager::largebannerView, rectangleBannerID, engine::AdSize::mediumRectangle(),
                   bannerLargePosition, "large", &MyAdmobAds_Manager::ListenToAdEventsLargeAdmobBanner);
}

void MyAdmobAds_Manager::ListenToAdEventsLargeAdmobBanner() {
  listenToBanner(&MyAdmobAds_Manager::largebannerView, &MyAdmobAds_Manager::LargeBannerOnceLoaded);
}

void MyAdmobAds_Manager::RequestLargeBanner() {
  requestBanner(&MyAdmobAds_Manager::largebannerView, &MyAdmobAds_Manager::CreateLargeBannerView);
}

void MyAdmobAds_Manager::ShowLargeAdmobBanner() {
  setBannerVisible(&MyAdmobAds_Manager::largebannerView, &MyAdmobAds_Manager::LargeBannerOnceLoaded, true);
}

void MyAdmobAds_Manager::HideLargeAdmobBanner() {
  setBannerVisible(&MyAdmobAds_Manager::largebannerView, &MyAdmobAds_Manager::LargeBannerOnceLoaded, false);
}

void MyAdmobAds_Manager::DestroyLargeBanner() { destroyBanner(&MyAdmobAds_Manager::largebannerView); }

// ---- The steps both slots share ----

void MyAdmobAds_Manager::createBannerView(ViewField view, const std::string& adUnitId, engine::AdSize size,
                                          engine::ScreenAnchor anchor, const char* label,
                                          void (MyAdmobAds_Manager::*listen)()) {
  engine::AdsSdk* ads = sdk();
  if (!ads) return;
  info("Creating banner view.");
  if (auto& held = this->*view) {
    held->destroy();
    held.reset();
  }
  this->*view = ads->createBannerView(adUnitId, size, anchor, label);
  (this->*listen)();
  info("Banner view created.");
}

void MyAdmobAds_Manager::listenToBanner(ViewField view, FlagField onceLoaded) {
  auto& held = this->*view;
  if (!held) return;
  engine::Ref<MyAdmobAds_Manager> self(*this);
  engine::BannerViewEvents& events = held->events();
  events.onAdLoaded = [self, view, onceLoaded] {
    auto* m = self.get();
    if (!m) return;
    auto& v = m->*view;
    m->info("Banner view loaded an ad with response : " + responseText(v ? v->responseInfo() : std::nullopt));
    // The first ad arrives hidden; later ads keep what the screens last chose.
    if (!(m->*onceLoaded) && v) v->hide();
    m->*onceLoaded = true;
  };
  events.onAdLoadFailed = [self](const engine::AdError& e) {
    if (auto* m = self.get()) m->error("Banner view failed to load an ad with error : " + e.text());
  };
  events.onPaid = [self](const engine::AdValue& value) {
    if (auto* m = self.get())
      m->info("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  };
  events.onImpressionRecorded = [self] {
    if (auto* m = self.get()) m->info("Banner view recorded an impression.");
  };
  events.onClicked = [self] {
    if (auto* m = self.get()) m->info("Banner view was clicked.");
  };
  events.onFullScreenContentOpened = [self] {
    if (auto* m = self.get()) m->info("Banner view full screen content opened.");
  };
  events.onFullScreenContentClosed = [self] {
    if (auto* m = self.get()) m->info("Banner view full screen content closed.");
  };
}

void MyAdmobAds_Manager::requestBanner(ViewField view, void (MyAdmobAds_Manager::*create)()) {
  if (!IsInternetConnection()) return;  // not retried later
  if (!(this->*view)) (this->*create)();
  info("Loading banner ad.");
  if (auto& v = this->*view) v->loadAd(engine::AdRequest{});
}

void MyAdmobAds_Manager::setBannerVisible(ViewField view, FlagField onceLoaded, bool visible) {
  // Each test runs only if the one before passed: the initialization check may start
  // an initialization, and then this call is skipped.
  if (!IsInternetConnection() || !CheckInitialization() || !(this->*onceLoaded)) return;
  auto& v = this->*view;
  if (!v) return;
  if (visible) v->show();
  else v->hide();
}

void MyAdmobAds_Manager::destroyBanner(ViewField view) {
  if (!IsInternetConnection() || !CheckInitialization()) return;
  auto& v = this->*view;
  if (!v) return;
  v->destroy();
  v.reset();
}
