// The advertising SDK as the game's ad manager uses it: initialization with a status per
// mediation adapter, a request configuration with test devices, banner views, and the
// three full-screen formats (interstitial, rewarded, app-open) with their events.
//
// Everything here is an interface: the game holds an `AdsSdk&` and never knows whether a
// real network or the simulation (platform/sim) answers. Answers and events always come
// later, on the main thread, never inside the call that asked for them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace engine {

// ---- Small values ------------------------------------------------------------------

// Why a load or a show failed. `code` is one of AdErrorCode; `domain` names who raised it.
struct AdError {
  int code = 0;
  std::string message;
  std::string domain;
  // The text the game writes into its logs.
  const std::string& text() const { return message; }
};

// The codes a network reports. The first four are load errors; the rest come from a show.
enum AdErrorCode : int {
  kAdErrorInternal = 0,           // "Internal error."
  kAdErrorInvalidRequest = 1,     // "Invalid request."
  kAdErrorNetwork = 2,            // "Network error."
  kAdErrorNoFill = 3,             // "No fill."
  kAdErrorAlreadyShown = 4,       // a full-screen ad is shown once
  kAdErrorNotReady = 5,           // shown although it cannot be shown
  kAdErrorAnotherAdOnScreen = 6,  // one full-screen ad at a time
};

// What an ad earned when it was seen: an integer value in millionths of the currency.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  friend bool operator==(const AdValue&, const AdValue&) = default;
};

// The reward of a rewarded ad watched to the end, as the network describes it.
struct Reward {
  double amount = 0;
  std::string type;
  friend bool operator==(const Reward&, const Reward&) = default;
};

// Where a loaded ad came from.
struct ResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;
  std::string text() const { return "response " + responseId + " from " + mediationAdapterClassName; }
};

// A plain ad request: the game never sets anything on it.
struct AdRequest {};

// Devices that receive test ads. The ad manager sets nothing else.
struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

// The network's published sample ad units, which always serve test ads.
struct SampleAdUnitIds {
  std::string banner;
  std::string interstitial;
  std::string rewarded;
  std::string appOpen;
};

// ---- Initialization ----------------------------------------------------------------

enum class AdapterState { NotReady, Ready };
inline const char* adapterStateName(AdapterState s) { return s == AdapterState::Ready ? "Ready" : "NotReady"; }

// One mediation adapter's answer to the initialization.
struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
  std::string description;
  int latencyMillis = 0;
};

// The initialization's outcome. The adapter-status map keeps the network's order; a
// network may hand over a status without one.
struct InitializationStatus {
  std::optional<std::vector<AdapterStatus>> adapterStatusMap;
};

// Receives the status, or nothing when the initialization failed.
using InitializationHandler = std::function<void(std::optional<InitializationStatus>)>;

// ---- Banner views ------------------------------------------------------------------

// Ad sizes in the network's size units.
struct AdSize {
  int width = 0;
  int height = 0;
  static constexpr AdSize standardBanner() { return {320, 50}; }
  static constexpr AdSize mediumRectangle() { return {300, 250}; }
  friend bool operator==(AdSize, AdSize) = default;
};

// Where a banner view sits on the screen. Top is the first value.
enum class ScreenAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The handlers the game sets on a banner view. Empty handlers are skipped.
struct BannerViewEvents {
  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdLoadFailed;
  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpressionRecorded;
  std::function<void()> onClicked;
  std::function<void()> onFullScreenContentOpened;
  std::function<void()> onFullScreenContentClosed;
};

// A rectangle on the screen that shows banner ads. A new view shows itself when its first
// ad arrives, unless the game has hidden it. After destroy() it does nothing and raises
// no more events.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
  // Of the ad on display; nothing before the first ad.
  virtual std::optional<ResponseInfo> responseInfo() const = 0;
  BannerViewEvents& events() { return events_; }

 private:
  BannerViewEvents events_;
};

// ---- Full-screen ads ---------------------------------------------------------------

// The handlers the game sets on a full-screen ad. Empty handlers are skipped. A failure
// to open may come without an error.
struct FullScreenContentEvents {
  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpressionRecorded;
  std::function<void()> onClicked;
  std::function<void()> onFullScreenContentOpened;
  std::function<void()> onFullScreenContentClosed;
  std::function<void(const std::optional<AdError>&)> onFullScreenContentFailed;
};

using RewardHandler = std::function<void(const Reward&)>;

// A loaded interstitial, rewarded or app-open ad. It can be shown once; after destroy()
// it does nothing and raises no more events.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool canShowAd() const = 0;
  virtual void destroy() = 0;
  virtual std::optional<ResponseInfo> responseInfo() const = 0;
  FullScreenContentEvents& events() { return events_; }

 protected:
  // The one show operation behind every format's show(); formats without a reward pass
  // an empty handler.
  virtual void present(RewardHandler onEarned) = 0;

 private:
  FullScreenContentEvents events_;
};

class InterstitialAd : public FullScreenAd {
 public:
  void show() { present({}); }
};

class RewardedAd : public FullScreenAd {
 public:
  // `onEarned` runs when the user has watched the ad to the end, before it closes.
  void show(RewardHandler onEarned) { present(std::move(onEarned)); }
};

class AppOpenAd : public FullScreenAd {
 public:
  void show() { present({}); }
};

// Receives the loaded ad, or an error, or (from a misbehaving network) neither.
template <class Ad>
using AdLoadHandler = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

// ---- The SDK -----------------------------------------------------------------------

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  // iOS only: the app pauses while a full-screen ad covers it.
  virtual void setIosAppPauseOnBackground(bool on) = 0;
  // Deliver every ad event and completion handler on the main thread.
  virtual void setRaiseAdEventsOnMainThread(bool on) = 0;
  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void initialize(InitializationHandler onComplete) = 0;
  virtual SampleAdUnitIds sampleAdUnitIds() const = 0;

  // `label` names the view for diagnostics and the script protocol ("gameplay", "large").
  virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size, ScreenAnchor anchor,
                                                       const std::string& label) = 0;

  virtual void loadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                  AdLoadHandler<InterstitialAd> onLoaded) = 0;
  virtual void loadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                              AdLoadHandler<RewardedAd> onLoaded) = 0;
  virtual void loadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                             AdLoadHandler<AppOpenAd> onLoaded) = 0;
};

// The advertising SDK this engine runs with (the service the application registered),
// or nullptr when it has none.
inline AdsSdk* adsSdk(Engine& engine) { return engine.service<AdsSdk>(); }

}  // namespace engine
