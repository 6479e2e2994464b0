// The ad manager's core: its fields and operations, registration (the first manager
// stays), the SDK set-up on the first frame, the initialization with its three-state
// flag, the connectivity check, the ad-break overlays and the clean-up at quit.
#include "ads/MyAdmobAds_Manager.h"

#include <cstdio>
#include <filesystem>

#include "ads/AdsConfiguration.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "state/PersistentManager.h"

namespace {

constexpr int kNeverSleep = -1;

// The initialization's own diagnostics.
constexpr const char* kInitStarting = "Ads SDK initialization started.";
constexpr const char* kInitFailed = "Ads SDK initialization failed.";
constexpr const char* kInitComplete = "Ads SDK initialization complete.";

// Pads to a fixed width, so hour 7, minute 5, second 9 reads 07:05:09. Longer output would be cut
// at 31 characters.
std::string dateText(const engine::LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// The unset state is tested first because reading an empty optional is undefined.
std::string initializationText(const std::optional<bool>& state) {
  return !state ? "unset" : *state ? "true" : "false";
}

}  // namespace

// Plain members are handed over directly, so a value written back lands in them. Values passed
// through a local change the manager only where the local is read back afterwards, as with the two
// anchors and TIMEOUT.
void MyAdmobAds_Manager::fields(engine::FieldVisitor& v) {
  v("appID", appID);
  v("bannerID", bannerID);
  v("rectangleBannerID", rectangleBannerID);
  v("interstitialID", interstitialID);
  v("rewardedVideoID", rewardedVideoID);
  v("AppOpenADID", AppOpenADID);
  // Anchors by name; a name written back that is not an anchor changes nothing.
  std::string gamePlayAnchor = AdsConfiguration::anchorName(bannerGamePlayPosition);
  v("bannerGamePlayPosition", gamePlayAnchor);
  if (auto a = AdsConfiguration::anchorByName(gamePlayAnchor)) bannerGamePlayPosition = *a;
  // SDK objects show as whether one is held (a copy: inspecting never changes them).
  bool gamePlayView = gamePlaybannerView != nullptr;
  v("gamePlaybannerView", gamePlayView);
  v("GamePlayBannerOnceLoaded", GamePlayBannerOnceLoaded);
  std::string largeAnchor = AdsConfiguration::anchorName(bannerLargePosition);
  v("bannerLargePosition", largeAnchor);
  if (auto a = AdsConfiguration::anchorByName(largeAnchor)) bannerLargePosition = *a;
  bool largeView = largebannerView != nullptr;
  v("largebannerView", largeView);
  v("LargeBannerOnceLoaded", LargeBannerOnceLoaded);
  bool interstitial = _interstitialAd != nullptr, rewarded = _rewardedAd != nullptr, appOpen = _appOpenAd != nullptr;
  v("_interstitialAd", interstitial);
  v("_rewardedAd", rewarded);
  auto timeoutSeconds = static_cast<float>(TIMEOUT.count());
  v("TIMEOUT", timeoutSeconds);
  // Only whole seconds are kept: the default of four hours shows as 14400, and 90.7 written back
  // becomes 90. A negative number leaves TIMEOUT as it was.
  if (timeoutSeconds >= 0) TIMEOUT = std::chrono::seconds(static_cast<long>(timeoutSeconds));
  // Text written back to this local is dropped, so the expiry can be seen here but not edited.
  std::string expire = dateText(_expireTime);
  v("_expireTime", expire);
  v("_appOpenAd", appOpen);
  v("enableTestMode", enableTestMode);
  v("isInternet", isInternet);
  std::string initialized = initializationText(_isInitialized);
  v("_isInitialized", initialized);
  // A copy, since the list is static and shared by every manager; edits to it go nowhere.
  std::vector<std::string> devices = TestDeviceIds;
  v("TestDeviceIds", devices);
  v("AdBreak", AdBreak);
  v("AdBreakOpenAd", AdBreakOpenAd);
  v("AdBreakPanel", AdBreakPanel);
  v("ConfigurationFile", ConfigurationFile);
}

// Each text name is tied to its method by hand, so renaming a method does not rename its
// operation.
void MyAdmobAds_Manager::operations(engine::Operations<MyAdmobAds_Manager>& o) {
  using M = MyAdmobAds_Manager;
  o("InitializeAds", &M::InitializeAds)("IntializationOfMediation", &M::IntializationOfMediation)(
      "AdBreakEnable", &M::AdBreakEnable)("AdBreakDisable", &M::AdBreakDisable)(
      "AdBreakOpenAdEnable", &M::AdBreakOpenAdEnable)("AdBreakOpenAdDisable", &M::AdBreakOpenAdDisable)(
      "LogResponseInfo", &M::LogResponseInfo)("RequestRewardedVideo", &M::RequestRewardedVideo)(
      "ShowRewardBasedVideo", &M::ShowRewardBasedVideo)("Rewarded_admob", &M::Rewarded_admob)(
      "RewardBasedDestroyAd", &M::RewardBasedDestroyAd)("GiveReward", &M::GiveReward)(
      "RequestInterstitial", &M::RequestInterstitial)("ShowInterstitial", &M::ShowInterstitial)(
      "Intersitiol_admob", &M::Intersitiol_admob)("DestroyAdInterstitial", &M::DestroyAdInterstitial)(
      "GiveInterstialAds", &M::GiveInterstialAds)("RequestAppOpenAd", &M::RequestAppOpenAd)(
      "ShowAppOpenAd", &M::ShowAppOpenAd)("AppOpen_admob", &M::AppOpen_admob)("DestroyAppOpenAd", &M::DestroyAppOpenAd)(
      "GiveOpenAds", &M::GiveOpenAds)("ShowGamePlayAdmobBanner", &M::ShowGamePlayAdmobBanner)(
      "HideGamePlayAdmobBanner", &M::HideGamePlayAdmobBanner)("DestroyGamePlayBanner", &M::DestroyGamePlayBanner)(
      "ShowLargeAdmobBanner", &M::ShowLargeAdmobBanner)("HideLargeAdmobBanner", &M::HideLargeAdmobBanner)(
      "DestroyLargeBanner", &M::DestroyLargeBanner);
}

// These three are static and outlast the manager's object. The rest of its state lives in the
// object and goes with it.
void MyAdmobAds_Manager::resetForTests() {
  Instance = nullptr;
  _isInitialized.reset();
  TestDeviceIds = {"SIMULATOR"};
}

engine::AdsSdk* MyAdmobAds_Manager::sdk() const { return engine::adsSdk(object().engine()); }

void MyAdmobAds_Manager::info(std::string line) const { object().engine().log().info(std::move(line)); }
void MyAdmobAds_Manager::error(std::string line) const { object().engine().log().error(std::move(line)); }

// ---- Registration and set-up ----

void MyAdmobAds_Manager::onCreate() {
  // Every manager keeps the display on, a duplicate that is about to go included.
  object().engine().system().sleepTimeout = kNeverSleep;
  // A duplicate stops here, before applyConfiguration could rebuild the static TestDeviceIds that
  // the first manager relies on.
  if (!instances::keepFirst(Instance, *this)) return;
  applyConfiguration();
}

void MyAdmobAds_Manager::applyConfiguration() {
  if (ConfigurationFile.empty()) return;
  std::filesystem::path file = ConfigurationFile;
  if (file.is_relative()) file = engine::assetPath(ConfigurationFile);
  std::string why;
  auto configuration = AdsConfiguration::load(file, why);
  if (!configuration) {
    // The scene's values stand; the reason names a key at most, never a value.
    error("Ad configuration " + file.string() + " was not used: " + why);
    return;
  }
  applyConfiguration(*configuration);
}

void MyAdmobAds_Manager::applyConfiguration(const AdsConfiguration& c) {
  // Copies a value only when the configuration set it, so a key left out keeps what the scene
  // gave. A set but empty text does overwrite.
  auto take = [](auto& field, const auto& value) {
    if (value) field = *value;
  };
  take(appID, c.appID);
  take(bannerID, c.bannerID);
  take(rectangleBannerID, c.rectangleBannerID);
  take(interstitialID, c.interstitialID);
  take(rewardedVideoID, c.rewardedVideoID);
  take(AppOpenADID, c.AppOpenADID);
  take(enableTestMode, c.enableTestMode);
  take(bannerGamePlayPosition, c.bannerGamePlayPosition);
  take(bannerLargePosition, c.bannerLargePosition);
  // Rebuilt from the start, so applying a configuration twice does not double the devices. Two
  // configured devices give three entries, and a configuration without any leaves just the
  // simulator.
  TestDeviceIds = {"SIMULATOR"};
  if (c.testDeviceIds) TestDeviceIds.insert(TestDeviceIds.end(), c.testDeviceIds->begin(), c.testDeviceIds->end());
}

void MyAdmobAds_Manager::onFirstFrame() {
  if (Instance.get() != this) return;  // a duplicate never sets anything up
  // The request configuration and the unit identifiers have to be settled before InitializeAds
  // below, because its answer already requests the large banner.
  if (engine::AdsSdk* ads = sdk()) {
    ads->setIosAppPauseOnBackground(true);
    ads->setRaiseAdEventsOnMainThread(true);
    ads->setRequestConfiguration(engine::RequestConfiguration{TestDeviceIds});
    // Runs after onCreate has applied the configuration, so the sample units win over the file's.
    // They overwrite the fields themselves; clearing enableTestMode later does not bring the old
    // identifiers back.
    if (enableTestMode) {
      // The large banner takes the sample banner unit too; the application id stays.
      engine::SampleAdUnitIds sample = ads->sampleAdUnitIds();
      bannerID = sample.banner;
      rectangleBannerID = sample.banner;
      interstitialID = sample.interstitial;
      rewardedVideoID = sample.rewarded;
      AppOpenADID = sample.appOpen;
    }
  }
  LargeBannerOnceLoaded = false;
  GamePlayBannerOnceLoaded = false;
  // Offline, the flag is set to false and not left unset, because InitializeAds returns at once on
  // any set value. Coming online later therefore does not start it.
  if (IsInternetConnection()) InitializeAds();
  else _isInitialized = false;  // offline at start-up: no initialization in this run
}

void MyAdmobAds_Manager::onQuit() {
  if (Instance.get() != this) return;
  DestroyGamePlayBanner();
  DestroyLargeBanner();
}

// ---- Initialization ----

void MyAdmobAds_Manager::InitializeAds() {
  // Any set value stops a second start, false included, so a run still waiting for its answer is
  // not begun again. Without an SDK the flag stays unset.
  if (_isInitialized.has_value()) return;
  engine::AdsSdk* ads = sdk();
  if (!ads) return;
  // Set before the call: an answer that came at once would otherwise have its result overwritten
  // by this false.
  _isInitialized = false;
  info(kInitStarting);
  // The flag is static, but it is still left alone when the manager has gone: the answer returns
  // before touching it.
  ads->initialize([self = engine::Ref<MyAdmobAds_Manager>(*this)](std::optional<engine::InitializationStatus> status) {
    MyAdmobAds_Manager* m = self.get();
    if (!m) return;
    if (!status) {
      m->error(kInitFailed);
      // Back to unset, so the next CheckInitialization or InitializeAds tries again.
      _isInitialized.reset();
      return;
    }
    if (status->adapterStatusMap)
      for (const auto& adapter : *status->adapterStatusMap)
        m->info("Adapter " + adapter.name + " is " + engine::adapterStateName(adapter.state));
    m->info(kInitComplete);
    m->RequestLargeBanner();  // the large banner's one request in a run
    _isInitialized = true;
  });
}

// Any set flag passes and is turned to true, a false one included. An unset flag starts the
// initialization and returns false, so with an SDK present the caller has to ask again later.
bool MyAdmobAds_Manager::CheckInitialization() {
  if (_isInitialized.has_value()) {
    _isInitialized = true;
    return true;
  }
  InitializeAds();
  return false;
}

// Neither reads nor changes _isInitialized, so it runs whatever that flag holds. Its answer is
// only logged, and a failed one leaves no line.
void MyAdmobAds_Manager::IntializationOfMediation() {
  engine::AdsSdk* ads = sdk();
  if (!ads) return;
  ads->initialize([self = engine::Ref<MyAdmobAds_Manager>(*this)](std::optional<engine::InitializationStatus> status) {
    MyAdmobAds_Manager* m = self.get();
    if (!m || !status || !status->adapterStatusMap) return;
    for (const auto& adapter : *status->adapterStatusMap)
      m->info("Adapter: " + adapter.name +
              (adapter.state == engine::AdapterState::NotReady ? " not ready." : " is initialized."));
  });
}

// ---- Connectivity ----

bool MyAdmobAds_Manager::IsInternetConnection() {
  // Read afresh every time; without an SDK no ad can be reached, as when offline.
  isInternet = sdk() != nullptr && object().engine().system().online();
  // The field keeps the result of the latest check, which may be out of date by the time it is
  // read; call the method for a current answer.
  return isInternet;
}

// ---- Ad-break overlays ----

void MyAdmobAds_Manager::AdBreakEnable() { showOverlay(AdBreak); }
void MyAdmobAds_Manager::AdBreakOpenAdEnable() { showOverlay(AdBreakOpenAd); }
// Both disable methods remove the one shared AdBreakPanel, so either of them also ends an overlay
// put up by the other kind.
void MyAdmobAds_Manager::AdBreakDisable() { removeOverlay(); }
void MyAdmobAds_Manager::AdBreakOpenAdDisable() { removeOverlay(); }

void MyAdmobAds_Manager::showOverlay(const engine::Ref<engine::SceneObject>& overlayTemplate) {
  engine::SceneObject* original = overlayTemplate.get();
  // Returns before removeOverlay, so a missing template leaves the overlay now on screen in place.
  if (!original) return;
  // One overlay at a time: a second ad break (a double tap on a watch button) replaces
  // the first instead of leaving it over the screen for good.
  removeOverlay();
  // A copy is shown because removeOverlay destroys whatever was on screen; the template has to
  // survive for the next ad break.
  engine::SceneObject& copy = object().engine().instantiate(*original);
  copy.setActive(true);  // templates wait inactive beside the manager
  AdBreakPanel = copy;
}

// Harmless to repeat: with no overlay, or one that has already gone, nothing is destroyed. The
// field is emptied straight away, so a second call cannot destroy the same panel again.
void MyAdmobAds_Manager::removeOverlay() {
  if (engine::SceneObject* panel = AdBreakPanel.get()) object().engine().destroy(*panel);
  AdBreakPanel = nullptr;
}

// Without an app-open ad nothing is logged; an ad without response information logs an empty line.
void MyAdmobAds_Manager::LogResponseInfo() {
  if (!_appOpenAd) return;
  auto response = _appOpenAd->responseInfo();
  info(response ? response->text() : std::string());
}

// ---- Full-screen ads: the events every format shares ----

std::string MyAdmobAds_Manager::responseText(const std::optional<engine::ResponseInfo>& response) {
  return response ? response->text() : std::string();
}

// Attaches handlers that outlive this call, so they capture a Ref to the manager and their own
// copy of the format name, not the caller's pointer. Assigning them replaces handlers set earlier
// on the same ad.
void MyAdmobAds_Manager::listenToFullScreenAd(engine::FullScreenAd& ad, const char* format,
                                              void (MyAdmobAds_Manager::*whenOver)()) {
  engine::Ref<MyAdmobAds_Manager> self(*this);
  std::string name = format;
  engine::FullScreenContentEvents& events = ad.events();
  events.onPaid = [self, name](const engine::AdValue& value) {
    if (auto* m = self.get())
      m->info(name + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  };
  events.onImpressionRecorded = [self, name] {
    if (auto* m = self.get()) m->info(name + " recorded an impression.");
  };
  events.onClicked = [self, name] {
    if (auto* m = self.get()) m->info(name + " was clicked.");
  };
  events.onFullScreenContentOpened = [self, name] {
    if (auto* m = self.get()) m->info(name + " full screen content opened.");
  };
  // Kept as a bare address that is compared and never followed. A shared pointer captured in the
  // ad's own events would keep the ad alive through itself.
  const engine::FullScreenAd* which = &ad;
  events.onFullScreenContentClosed = [self, name, whenOver, which] {
    if (auto* m = self.get()) {
      m->info(name + " full screen content closed.");
      m->adClosed(which, whenOver);
    }
  };
  // A failure to open ends like a close, so the game goes on although the player saw no ad.
  events.onFullScreenContentFailed = [self, name, whenOver, which](const std::optional<engine::AdError>& e) {
    if (auto* m = self.get()) {
      m->error(name + " failed to open full screen content with error : " + (e ? e->text() : std::string()));
      m->adClosed(which, whenOver);
    }
  };
}

// Remembers the address without owning the ad, together with the method destroyFullScreenAd must
// run if the ad is destroyed before it closes. A later call replaces both.
void MyAdmobAds_Manager::adShown(const engine::FullScreenAd& ad, void (MyAdmobAds_Manager::*whenOver)()) {
  adOnScreen_ = &ad;
  adOnScreenOver_ = whenOver;
}

void MyAdmobAds_Manager::adClosed(const engine::FullScreenAd* ad, void (MyAdmobAds_Manager::*whenOver)()) {
  // Cleared before the continuation runs: if that continuation destroys the same ad,
  // destroyFullScreenAd no longer finds it on screen and does not run the continuation a second
  // time. A late close from another ad leaves the current record alone, though its own
  // continuation still runs.
  if (adOnScreen_ == ad) adOnScreen_ = nullptr;
  (this->*whenOver)();
}

// The ad must not be null, as it is used unchecked. Taking the pointer by value keeps the ad alive
// here even if the continuation empties the field that held it.
void MyAdmobAds_Manager::destroyFullScreenAd(std::shared_ptr<engine::FullScreenAd> ad) {
  // Read before destroy, while the record still tells whether this ad was showing. A loaded ad
  // that was never shown is destroyed and nothing follows.
  const bool onScreen = adOnScreen_ == ad.get();
  ad->destroy();
  if (!onScreen) return;
  // Cleared first for the same reason as in adClosed: a continuation that destroys or shows an ad
  // must not find the old one still recorded, nor have its new record wiped afterwards.
  adOnScreen_ = nullptr;
  (this->*adOnScreenOver_)();
}
