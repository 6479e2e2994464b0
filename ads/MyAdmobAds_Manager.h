// The game's one ad manager: created with the first scene that holds it, kept across
// every scene load, and reached by every screen through Instance. It holds the ad
// configuration, the loaded ads of the four formats, the state of the SDK's
// initialization and the two ad-break overlays shown for 1.2 s before a full-screen ad.
//
// It talks to the SDK only through engine::AdsSdk; every SDK answer and event arrives
// later, on the main thread, and reaches the manager through a Ref, so an answer that
// comes after the manager is gone does nothing. Without a reachable network (or without
// an SDK at all) every operation takes its offline path.
//
// The operations are spread by theme: MyAdmobAds_Manager.cpp (registration, SDK
// set-up, initialization, connectivity, overlays), MyAdmobAds_Manager_Rewarded.cpp,
// MyAdmobAds_Manager_Interstitial.cpp (interstitial and app-open) and
// MyAdmobAds_Manager_Banners.cpp.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/scene.h"
#include "platform/system.h"

class AdsConfiguration;

class MyAdmobAds_Manager : public engine::BehaviourOf<MyAdmobAds_Manager> {
 public:
  static constexpr const char* kClassName = "MyAdmobAds_Manager";
  static inline engine::Ref<MyAdmobAds_Manager> Instance;
  static engine::Behaviour* published() { return Instance.get(); }

  // ---- Fields, in the game's order ----
  std::string appID;  // configuration only: nothing reads it
  std::string bannerID;
  std::string rectangleBannerID;
  std::string interstitialID;
  std::string rewardedVideoID;
  std::string AppOpenADID;
  engine::ScreenAnchor bannerGamePlayPosition = engine::ScreenAnchor::Top;
  std::shared_ptr<engine::BannerView> gamePlaybannerView;
  bool GamePlayBannerOnceLoaded = false;
  engine::ScreenAnchor bannerLargePosition = engine::ScreenAnchor::TopRight;
  std::shared_ptr<engine::BannerView> largebannerView;
  bool LargeBannerOnceLoaded = false;
  std::shared_ptr<engine::InterstitialAd> _interstitialAd;
  std::shared_ptr<engine::RewardedAd> _rewardedAd;
  std::chrono::seconds TIMEOUT = std::chrono::hours(4);  // how long an app-open ad stays showable
  engine::LocalDateTime _expireTime;
  std::shared_ptr<engine::AppOpenAd> _appOpenAd;
  bool enableTestMode = false;
  bool isInternet = false;
  // Unset: nothing started. False: started and not finished, or skipped because the
  // device was offline at start-up. True: finished, or confirmed by a banner's check.
  static inline std::optional<bool> _isInitialized;
  // "SIMULATOR", then the hashed devices of the first manager's configuration.
  static inline std::vector<std::string> TestDeviceIds{"SIMULATOR"};
  engine::Ref<engine::SceneObject> AdBreak;        // overlay template before interstitials and rewarded ads
  engine::Ref<engine::SceneObject> AdBreakOpenAd;  // overlay template before the app-open ad
  engine::Ref<engine::SceneObject> AdBreakPanel;   // the overlay on screen now, if any
  // Where the configuration is read: a path relative to the assets folder, or absolute.
  // Empty: the scene's values stand as they are.
  std::string ConfigurationFile = "ads.cfg";

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<MyAdmobAds_Manager>& o);

  // ---- Life cycle ----
  void onCreate() override;      // registration
  void onFirstFrame() override;  // SDK set-up
  void onQuit() override;        // banners go

  // ---- Core ----
  bool IsInternetConnection();
  bool CheckInitialization();
  void InitializeAds();
  void IntializationOfMediation();
  void AdBreakEnable();
  void AdBreakDisable();
  void AdBreakOpenAdEnable();
  void AdBreakOpenAdDisable();
  void LogResponseInfo();

  // ---- Rewarded ----
  void RequestRewardedVideo();
  void ShowRewardBasedVideo();
  void Rewarded_admob();
  void RewardBasedDestroyAd();
  void GiveReward();

  // ---- Interstitial and app-open ----
  void RequestInterstitial();
  void ShowInterstitial();
  void Intersitiol_admob();
  void DestroyAdInterstitial();
  void GiveInterstialAds();
  void RequestAppOpenAd();
  void ShowAppOpenAd();
  void AppOpen_admob();
  void DestroyAppOpenAd();
  void GiveOpenAds();

  // ---- Banners ----
  void ShowGamePlayAdmobBanner();
  void HideGamePlayAdmobBanner();
  void DestroyGamePlayBanner();
  void ShowLargeAdmobBanner();
  void HideLargeAdmobBanner();
  void DestroyLargeBanner();

  // Back to the state of a fresh process (tests only; the game never resets them).
  static void resetForTests();

 private:
  // The ad-break pause between the overlay and the full-screen ad.
  static constexpr float kAdBreakSeconds = 1.2f;

  using ViewField = std::shared_ptr<engine::BannerView> MyAdmobAds_Manager::*;
  using FlagField = bool MyAdmobAds_Manager::*;

  engine::AdsSdk* sdk() const;
  void applyConfiguration();
  void applyConfiguration(const AdsConfiguration& c);
  // Replaces the overlay on screen by a copy of `overlayTemplate`.
  void showOverlay(const engine::Ref<engine::SceneObject>& overlayTemplate);
  void removeOverlay();
  void info(std::string line) const;
  void error(std::string line) const;

  void OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> err);
  void OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> err);
  void OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> err);
  void OnRewardEarned(const engine::Reward& reward);
  // The event handlers of a loaded full-screen ad: each event logs its line under the
  // format's name ("Interstitial ad", ...); a close or a failure to open then runs
  // `whenOver`.
  void listenToFullScreenAd(engine::FullScreenAd& ad, const char* format, void (MyAdmobAds_Manager::*whenOver)());
  // The full-screen ad shown and not closed yet (one at a time), and what follows it. An ad
  // destroyed on screen hears no close, so its destroyer ends it instead: the overlay goes
  // and the format's continuation runs once.
  void adShown(const engine::FullScreenAd& ad, void (MyAdmobAds_Manager::*whenOver)());
  void adClosed(const engine::FullScreenAd* ad, void (MyAdmobAds_Manager::*whenOver)());
  void destroyFullScreenAd(std::shared_ptr<engine::FullScreenAd> ad);
  const engine::FullScreenAd* adOnScreen_ = nullptr;
  void (MyAdmobAds_Manager::*adOnScreenOver_)() = nullptr;
  // What follows each format's ad: the overlay goes, then the format's continuation.
  void InterstitialOver();
  void RewardedOver();
  void AppOpenOver();
  static std::string responseText(const std::optional<engine::ResponseInfo>& response);

  // The banner slots: creating, listening and requesting are the manager's own business.
  void CreateGamePlayBannerView();
  void ListenToAdEventsGamePlayBanner();
  void RequestGamePlayBanner();
  void CreateLargeBannerView();
  void ListenToAdEventsLargeAdmobBanner();
  void RequestLargeBanner();
  void createBannerView(ViewField view, const std::string& adUnitId, engine::AdSize size, engine::ScreenAnchor anchor,
                        const char* label, void (MyAdmobAds_Manager::*listen)());
  void listenToBanner(ViewField view, FlagField onceLoaded);
  void requestBanner(ViewField view, void (MyAdmobAds_Manager::*create)());
  void setBannerVisible(ViewField view, FlagField onceLoaded, bool visible);
  void destroyBanner(ViewField view);
};
