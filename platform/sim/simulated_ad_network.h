// A simulated advertising network behind the AdsSdk interface, so that every path of the
// game's advertising (fill, no fill, offline, an ad that will not show, a user who closes
// a rewarded ad early) can be played and tested on a machine without any real network.
//
// It behaves like a real one: every answer and event is scheduled in a queue and comes
// out of update(), which the engine calls once per frame on the main thread; nothing
// is ever answered inside the call that asked. How the network behaves is set in
// Config, either directly or through the script protocol's words (command()).
//
// The ads and banner views it hands out only carry a number; their state lives here, so
// an ad the game has let go simply stops receiving events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ad_display.h"
#include "platform/ads_sdk.h"
#include "platform/sim/pending_events.h"

namespace engine {

class SimulatedBannerView;
template <class Format>
class SimulatedFullScreenAd;

class SimulatedAdNetwork final : public AdsSdk,
                                 public AdDisplay,
                                 public std::enable_shared_from_this<SimulatedAdNetwork> {
 public:
  enum class LoadOutcome { Ad, Error, Empty };  // Empty: an answer with neither ad nor error
  enum class ShowOutcome { Ok, NotReady, Fail };
  enum class UserChoice { Watch, Close, Wait };  // Wait: until userWatchedToEnd()/userClose()
  using Format = AdDisplay::Format;
  enum class BannerState { None, Hidden, Shown };

  struct Config {
    bool initSucceeds = true;
    double initLatency = 0.5;
    LoadOutcome load = LoadOutcome::Ad;
    int loadErrorCode = kAdErrorNoFill;  // with LoadOutcome::Error
    double loadLatency = 0.5;
    ShowOutcome show = ShowOutcome::Ok;
    UserChoice user = UserChoice::Watch;
    double watchSeconds = 1.0;  // how long a watched ad stays on screen
    bool bannersLoad = true;
    double bannerLatency = 0.5;
    AdValue paid{1500, "USD"};  // reported for every impression
    Reward reward{1, "coins"};  // granted by a rewarded ad watched to the end
    friend bool operator==(const Config&, const Config&) = default;
  };

  static std::shared_ptr<SimulatedAdNetwork> create();
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  Config& config() { return config_; }
  const Config& config() const { return config_; }
  // Whether the device is online (the engine's reachability). Offline, loads fail with
  // "Network error.". Without one the network is always reachable.
  void setReachability(std::function<bool()> isReachable);

  // Delivers the answers and events due at `now` (the engine's unscaled clock).
  void update(double now);
  std::size_t pendingEvents() const { return queue_.size(); }

  // The user in front of the full-screen ad on screen. False when there is none, or the
  // user has already acted on it. The effect comes at the next update.
  bool userWatchedToEnd() override;
  bool userClose() override;
  bool userClick() override;

  bool initialized() const { return initialized_; }
  std::optional<Format> fullScreenOnScreen() const override;
  // The latest live banner view with this label: none until it has an ad.
  BannerState bannerState(const std::string& label) const;
  // The load time (clock of update()) of each full-screen ad still held by the game.
  std::vector<double> loadTimes(Format format) const;
  // The banner views on screen with an ad, in creation order, for drawing them.
  std::vector<VisibleBanner> visibleBanners() const override;

  // What the game asked of the SDK.
  bool iosAppPauseOnBackground() const { return iosPauseOnBackground_; }
  bool raiseAdEventsOnMainThread() const { return eventsOnMainThread_; }
  const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }

  // {"ok":true,"initialized":B,"banners":{"gameplay":V,"large":V,...},"fullscreen":F}
  nlohmann::json state() const;
  // Runs a script command, words[0] being "ads": `ads` alone answers state(); otherwise
  // it changes Config and answers {"ok":true}. Bad words change nothing and answer
  // {"ok":false,"error":"..."}.
  nlohmann::json command(const std::vector<std::string>& words);
  // The error command() would give, without changing anything.
  std::optional<std::string> check(const std::vector<std::string>& words) const;

  static const char* formatName(Format f);
  static const char* bannerStateName(BannerState s);

  // ---- AdsSdk ----
  void setIosAppPauseOnBackground(bool on) override { iosPauseOnBackground_ = on; }
  void setRaiseAdEventsOnMainThread(bool on) override { eventsOnMainThread_ = on; }
  void setRequestConfiguration(const RequestConfiguration& c) override { requestConfiguration_ = c; }
  void initialize(InitializationHandler onComplete) override;
  SampleAdUnitIds sampleAdUnitIds() const override;
  std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size, ScreenAnchor anchor,
                                               const std::string& label) override;
  void loadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                          AdLoadHandler<InterstitialAd> onLoaded) override;
  void loadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                      AdLoadHandler<RewardedAd> onLoaded) override;
  void loadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AdLoadHandler<AppOpenAd> onLoaded) override;

 private:
  template <class Format>
  friend class SimulatedFullScreenAd;
  friend class SimulatedBannerView;

  struct AdRecord {
    Format format;
    double loadedAt = 0;
    ResponseInfo info;
    FullScreenAd* ad = nullptr;  // alive as long as the record
    bool shown = false;
    bool destroyed = false;
    RewardHandler onEarned;
  };
  struct OnScreen {
    std::uint64_t adId;
    Format format;
    std::uint64_t serial;    // tells a stale auto-finish from the current show
    bool autoFinish;         // false: it waits for the user
    bool userActed = false;  // a user action is already on its way
  };
  struct BannerRecord {
    std::string label, adUnitId;
    AdSize size;
    ScreenAnchor anchor;
    SimulatedBannerView* view = nullptr;  // alive as long as the record
    bool hasAd = false;
    bool visible = true;  // a new view shows itself when its first ad arrives
    bool destroyed = false;
    bool impressionRecorded = false;  // for the ad on display
    bool impressionQueued = false;
    std::optional<ResponseInfo> info;
  };
  // What a command changes, worked out before anything is changed.
  struct Change {
    Config config;
    bool query = false;
    std::optional<bool> answerWaiting;  // watched (true) or closed: answers an ad waiting for the user
    bool click = false;
  };

  SimulatedAdNetwork() = default;

  bool reachable() const { return !isReachable_ || isReachable_(); }
  // The error every load gets whatever the configuration: a missing ad unit, no network.
  std::optional<AdError> loadErrorFor(const std::string& adUnitId) const;
  ResponseInfo nextResponse();
  template <class Ad>
  void loadFullScreen(Format format, const std::string& adUnitId, AdLoadHandler<Ad> onLoaded);
  void failToShow(std::uint64_t adId, int code, const char* message);
  void finishShow(std::uint64_t serial, bool watched);
  bool userAct(bool watched);
  void maybeRecordBannerImpression(std::uint64_t bannerId);
  AdRecord* liveAd(std::uint64_t id);
  BannerRecord* liveBanner(std::uint64_t id);
  static std::optional<Change> parse(const Config& current, const std::vector<std::string>& words, std::string& error);

  // Called by the ads and banner views the game holds.
  bool adCanShow(std::uint64_t id) const;
  void showAd(std::uint64_t id, RewardHandler onEarned);
  void destroyAd(std::uint64_t id);
  void forgetAd(std::uint64_t id);
  std::optional<ResponseInfo> adResponseInfo(std::uint64_t id) const;
  void loadBanner(std::uint64_t id);
  void setBannerVisible(std::uint64_t id, bool visible);
  void destroyBanner(std::uint64_t id);
  void forgetBanner(std::uint64_t id);
  std::optional<ResponseInfo> bannerResponseInfo(std::uint64_t id) const;

  Config config_;
  std::function<bool()> isReachable_;
  PendingEvents queue_;
  std::map<std::uint64_t, AdRecord> ads_;
  std::map<std::uint64_t, BannerRecord> banners_;
  std::optional<OnScreen> onScreen_;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t responses_ = 0;
  bool initialized_ = false;
  bool iosPauseOnBackground_ = false;
  bool eventsOnMainThread_ = false;
  RequestConfiguration requestConfiguration_;
};

}  // namespace engine
