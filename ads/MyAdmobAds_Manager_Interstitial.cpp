// Interstitial and app-open ads. Each request loads a fresh ad and shows it at once
// behind an ad-break overlay. Every path ends in the format's continuation exactly once:
// the interstitial kind's step from "InterstialAdType", or, for the app-open ad, the
// main menu. Nothing is retried and nothing is preloaded.

#include <utility>

#include "ads/AdDispatchTables.h"
#include "ads/MyAdmobAds_Manager.h"
#include "platform/engine.h"
#include "state/StoreKeys.h"

namespace {

// `t` moved on by `by`, on the wall clock and on the stamp alike.
engine::LocalDateTime later(const engine::LocalDateTime& t, std::chrono::seconds by) {
  engine::LocalDateTime out = engine::dateAt(engine::secondsSince1970(t) + by.count());
  out.stamp = t.stamp + static_cast<double>(by.count());
  return out;
}

}  // namespace

// ---- Interstitial ----

void MyAdmobAds_Manager::RequestInterstitial() {
  if (!IsInternetConnection()) {
    GiveInterstialAds();
    return;
  }
  if (_interstitialAd) DestroyAdInterstitial();
  info("Loading interstitial ad.");
  sdk()->loadInterstitialAd(interstitialID, engine::AdRequest{},
                            [self = engine::Ref<MyAdmobAds_Manager>(*this)](std::shared_ptr<engine::InterstitialAd> ad,
                                                                            std::optional<engine::AdError> err) {
                              if (auto* m = self.get()) m->OnInterstitialLoaded(std::move(ad), std::move(err));
                            });
}

void MyAdmobAds_Manager::OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                              std::optional<engine::AdError> err) {
  if (err) {
    error("Interstitial ad failed to load an ad with error : " + err->text());
    GiveInterstialAds();
    return;
  }
  if (!ad) {
    error("Unexpected error: Interstitial load event fired with null ad and null error.");
    GiveInterstialAds();
    return;
  }
  info("Interstitial ad loaded with response : " + responseText(ad->responseInfo()));
  _interstitialAd = ad;
  ShowInterstitial();
  // The show waits for the ad break, so the handlers are in place before it.
  listenToFullScreenAd(*ad, "Interstitial ad", &MyAdmobAds_Manager::InterstitialOver);
}

void MyAdmobAds_Manager::ShowInterstitial() {
  if (!IsInternetConnection()) {
    GiveInterstialAds();
    return;
  }
  if (_interstitialAd && _interstitialAd->canShowAd()) {
    info("Showing interstitial ad.");
    AdBreakEnable();
    invoke("Intersitiol_admob", kAdBreakSeconds);
    return;
  }
  GiveInterstialAds();
  error("Interstitial ad is not ready yet.");
}

void MyAdmobAds_Manager::Intersitiol_admob() {
  if (!_interstitialAd) {
    // A newer request let this ad go during the pause; this request still continues once.
    InterstitialOver();
    return;
  }
  adShown(*_interstitialAd, &MyAdmobAds_Manager::InterstitialOver);
  _interstitialAd->show();
}

void MyAdmobAds_Manager::InterstitialOver() {
  AdBreakDisable();
  GiveInterstialAds();
}

void MyAdmobAds_Manager::DestroyAdInterstitial() {
  if (!_interstitialAd) return;
  info("Destroying interstitial ad.");
  destroyFullScreenAd(std::exchange(_interstitialAd, nullptr));
}

void MyAdmobAds_Manager::GiveInterstialAds() {
  interstitialKinds().run(object().engine().prefs().getInt(keys::InterstialAdType));
}

// ---- App-open ----

void MyAdmobAds_Manager::RequestAppOpenAd() {
  if (!IsInternetConnection()) {
    GiveOpenAds();
    return;
  }
  if (_appOpenAd) DestroyAppOpenAd();
  info("Loading app open ad.");
  sdk()->loadAppOpenAd(AppOpenADID, engine::AdRequest{},
                       [self = engine::Ref<MyAdmobAds_Manager>(*this)](std::shared_ptr<engine::AppOpenAd> ad,
                                                                       std::optional<engine::AdError> err) {
                         if (auto* m = self.get()) m->OnAppOpenLoaded(std::move(ad), std::move(err));
                       });
}

void MyAdmobAds_Manager::OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> err) {
  if (err) {
    error("App open ad failed to load an ad with error : " + err->text());
    GiveOpenAds();
    return;
  }
  if (!ad) {
    error("Unexpected error: App open ad load event fired with  null ad and null error.");
    GiveOpenAds();
    return;
  }
  info("App open ad loaded with response : " + responseText(ad->responseInfo()));
  _appOpenAd = ad;
  _expireTime = later(object().engine().system().now(), TIMEOUT);
  listenToFullScreenAd(*ad, "App open ad", &MyAdmobAds_Manager::AppOpenOver);
  ShowAppOpenAd();
}

void MyAdmobAds_Manager::ShowAppOpenAd() {
  if (!IsInternetConnection()) {
    GiveOpenAds();
    return;
  }
  bool fresh = object().engine().system().now().stamp < _expireTime.stamp;
  if (_appOpenAd && _appOpenAd->canShowAd() && fresh) {
    info("Showing app open ad.");
    AdBreakOpenAdEnable();
    invoke("AppOpen_admob", kAdBreakSeconds);
    return;
  }
  GiveOpenAds();
  error("App open ad is not ready yet.");
}

void MyAdmobAds_Manager::AppOpen_admob() {
  if (!_appOpenAd) {
    // A newer request let this ad go during the pause; the way to the menu stays open.
    AppOpenOver();
    return;
  }
  adShown(*_appOpenAd, &MyAdmobAds_Manager::AppOpenOver);
  _appOpenAd->show();
}

void MyAdmobAds_Manager::AppOpenOver() {
  AdBreakOpenAdDisable();
  GiveOpenAds();
}

void MyAdmobAds_Manager::DestroyAppOpenAd() {
  if (!_appOpenAd) return;
  info("Destroying app open ad.");
  destroyFullScreenAd(std::exchange(_appOpenAd, nullptr));
}

void MyAdmobAds_Manager::GiveOpenAds() { object().engine().loadScene("MainMenu"); }
