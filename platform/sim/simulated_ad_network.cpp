// The simulated advertising network (see simulated_ad_network.h).
//
// Each request decides its outcome from the configuration at the moment it is made and
// schedules the answer; the answer and every later event look their ad up again by
// number when they come due, so an ad that was destroyed or let go in the meantime is
// simply skipped.
#include "platform/sim/simulated_ad_network.h"

#include <utility>

#include "platform/sim/simulated_banner_view.h"
#include "platform/sim/simulated_full_screen_ad.h"

namespace engine {

namespace {

// Plays the network's side of loading, showing and closing ads, and of banner impressions. Loads,
// shows and user actions put their outcome in queue_, and update delivers it through the handlers
// of the ad or view concerned. ads_ and banners_ hold the state behind the numbers given out,
// while onScreen_ holds the single full-screen show in progress. Handlers are game code that may
// call straight back in, so state is settled before a handler runs and records are looked up again
// after it.
constexpr const char* kDomain = "sim.ads";
constexpr const char* kHouseAdapter = "sim.HouseAdapter";

const char* loadErrorMessage(int code) {
  switch (code) {
    case kAdErrorInvalidRequest: return "Invalid request.";
    case kAdErrorNetwork: return "Network error.";
    case kAdErrorNoFill: return "No fill.";
    default: return "Internal error.";
  }
}

AdError adError(int code, std::string message) { return {code, std::move(message), kDomain}; }

// Calls a copy of the handler: the call may destroy the object that holds the original.
template <class Fn, class... Args>
void raise(const Fn& handler, Args&&... args) {
  Fn copy = handler;
  if (copy) copy(std::forward<Args>(args)...);
}

InitializationStatus readyStatus() {
  return {std::vector<AdapterStatus>{{kHouseAdapter, AdapterState::Ready, "Ready.", 120},
                                     {"sim.PartnerAdapter", AdapterState::Ready, "Ready.", 340}}};
}

}  // namespace

std::shared_ptr<SimulatedAdNetwork> SimulatedAdNetwork::create() {
  // The constructor is private, so make_shared cannot reach it. The object must be held by a
  // shared_ptr, because the ads and banner views are built from weak_from_this().
  return std::shared_ptr<SimulatedAdNetwork>(new SimulatedAdNetwork());
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::setReachability(std::function<bool()> isReachable) { isReachable_ = std::move(isReachable); }

void SimulatedAdNetwork::update(double now) { queue_.deliverDue(now); }

// ---- Initialization and loads ------------------------------------------------------

void SimulatedAdNetwork::initialize(InitializationHandler onComplete) {
  bool succeeds = config_.initSucceeds;
  queue_.schedule(config_.initLatency, [this, succeeds, h = std::move(onComplete)] {
    if (!succeeds) {
      // Failure is reported as an empty optional, and initialized_ is left as it was.
      raise(h, std::optional<InitializationStatus>());
      return;
    }
    // Set before the handler runs, so a handler that asks initialized() gets true.
    initialized_ = true;
    raise(h, std::optional<InitializationStatus>(readyStatus()));
  });
}

SampleAdUnitIds SimulatedAdNetwork::sampleAdUnitIds() const {
  return {"sample/banner", "sample/interstitial", "sample/rewarded", "sample/app-open"};
}

// The empty ad unit is tested first, so an offline request without one reports an invalid request,
// not a network error. Both errors take precedence over the configured outcome.
std::optional<AdError> SimulatedAdNetwork::loadErrorFor(const std::string& adUnitId) const {
  if (adUnitId.empty()) return adError(kAdErrorInvalidRequest, loadErrorMessage(kAdErrorInvalidRequest));
  if (!reachable()) return adError(kAdErrorNetwork, loadErrorMessage(kAdErrorNetwork));
  return std::nullopt;
}

// Full-screen ads and banners share this counter. It advances when an ad is delivered, so failed
// loads use up no number; the first is "sim-1".
ResponseInfo SimulatedAdNetwork::nextResponse() { return {"sim-" + std::to_string(++responses_), kHouseAdapter}; }

template <class Ad>
void SimulatedAdNetwork::loadFullScreen(Format format, const std::string& adUnitId, AdLoadHandler<Ad> onLoaded) {
  std::optional<AdError> error = loadErrorFor(adUnitId);
  if (!error && config_.load == LoadOutcome::Error)
    error = adError(config_.loadErrorCode, loadErrorMessage(config_.loadErrorCode));
  bool empty = !error && config_.load == LoadOutcome::Empty;
  queue_.schedule(config_.loadLatency, [this, format, error, empty, h = std::move(onLoaded)] {
    if (error || empty) {
      // In the Empty case error holds nothing either, so the handler gets neither an ad nor a
      // reason.
      raise(h, std::shared_ptr<Ad>(), error);
      return;
    }
    std::uint64_t id = nextId_++;
    AdRecord& record = ads_[id];
    record.format = format;
    // This is the clock of the delivering pump, not of the request. A load asked for at 10.0 with
    // latency 0.5 and delivered by a pump at 10.51 is stamped 10.51.
    record.loadedAt = queue_.now();
    record.info = nextResponse();
    auto ad = std::make_shared<SimulatedFullScreenAd<Ad>>(weak_from_this(), id);
    record.ad = ad.get();
    raise(h, std::shared_ptr<Ad>(std::move(ad)), std::optional<AdError>());
  });
}

void SimulatedAdNetwork::loadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                            AdLoadHandler<InterstitialAd> onLoaded) {
  loadFullScreen<InterstitialAd>(Format::Interstitial, adUnitId, std::move(onLoaded));
}

void SimulatedAdNetwork::loadRewardedAd(const std::string& adUnitId, const AdRequest&,
                                        AdLoadHandler<RewardedAd> onLoaded) {
  loadFullScreen<RewardedAd>(Format::Rewarded, adUnitId, std::move(onLoaded));
}

void SimulatedAdNetwork::loadAppOpenAd(const std::string& adUnitId, const AdRequest&,
                                       AdLoadHandler<AppOpenAd> onLoaded) {
  loadFullScreen<AppOpenAd>(Format::AppOpen, adUnitId, std::move(onLoaded));
}

// ---- Full-screen ads ---------------------------------------------------------------

SimulatedAdNetwork::AdRecord* SimulatedAdNetwork::liveAd(std::uint64_t id) {
  auto it = ads_.find(id);
  return it == ads_.end() || it->second.destroyed ? nullptr : &it->second;
}

// An ad on screen elsewhere and ShowOutcome::Fail are not considered here. The answer can
// therefore be true while showAd still reports a failure.
bool SimulatedAdNetwork::adCanShow(std::uint64_t id) const {
  auto it = ads_.find(id);
  return it != ads_.end() && !it->second.destroyed && !it->second.shown && config_.show != ShowOutcome::NotReady;
}

std::optional<ResponseInfo> SimulatedAdNetwork::adResponseInfo(std::uint64_t id) const {
  auto it = ads_.find(id);
  if (it == ads_.end() || it->second.destroyed) return std::nullopt;
  return it->second.info;
}

void SimulatedAdNetwork::failToShow(std::uint64_t adId, int code, const char* message) {
  queue_.schedule(0, [this, adId, e = adError(code, message)] {
    if (auto* a = liveAd(adId)) raise(a->ad->events().onFullScreenContentFailed, std::optional<AdError>(e));
  });
}

// The order of the checks decides which error is reported: showing the ad that is already on
// screen says "already shown", not "another ad". A refused show leaves the record's shown flag
// alone, so an ad refused for another reason can be tried again later.
void SimulatedAdNetwork::showAd(std::uint64_t id, RewardHandler onEarned) {
  AdRecord* record = liveAd(id);
  if (!record) return;
  if (record->shown) return failToShow(id, kAdErrorAlreadyShown, "The ad has already been shown.");
  if (config_.show == ShowOutcome::NotReady)
    return failToShow(id, kAdErrorNotReady, "The ad is not ready to be shown.");
  if (config_.show == ShowOutcome::Fail) return failToShow(id, kAdErrorInternal, "Internal error.");
  if (onScreen_) return failToShow(id, kAdErrorAnotherAdOnScreen, "Another ad is on screen.");

  record->shown = true;
  record->onEarned = std::move(onEarned);
  // Suppose show 1 has a 1 second watch timer, the user closes it early and show 2 begins. When
  // the timer fires, finishShow(1, ...) finds serial 2 on screen and leaves that show alone.
  std::uint64_t serial = nextSerial_++;
  bool autoFinish = config_.user != UserChoice::Wait;
  onScreen_ = OnScreen{id, record->format, serial, autoFinish};

  queue_.schedule(0, [this, id, paid = config_.paid] {
    // Each event may destroy the ad, so each looks it up again.
    if (auto* a = liveAd(id)) raise(a->ad->events().onFullScreenContentOpened);
    if (auto* a = liveAd(id)) raise(a->ad->events().onImpressionRecorded);
    if (auto* a = liveAd(id)) raise(a->ad->events().onPaid, paid);
  });
  // The closing event must be scheduled after the opening ones. With a delay of 0 both fall due at
  // the same time, and the queue then keeps scheduling order, so opened, impression and paid come
  // before closed.
  if (config_.user == UserChoice::Watch)
    queue_.schedule(config_.watchSeconds, [this, serial] { finishShow(serial, true); });
  else if (config_.user == UserChoice::Close) queue_.schedule(0, [this, serial] { finishShow(serial, false); });
}

void SimulatedAdNetwork::finishShow(std::uint64_t serial, bool watched) {
  if (!onScreen_ || onScreen_->serial != serial) return;  // already over
  std::uint64_t id = onScreen_->adId;
  Format format = onScreen_->format;
  // The screen is cleared before any handler runs, so a reward or closed handler can show the next
  // ad at once. The number and format are copied first because the reset discards them.
  onScreen_.reset();
  if (watched && format == Format::Rewarded) {
    if (auto* a = liveAd(id)) {
      // Moving the handler out keeps it alive if the call destroys the ad, and leaves nothing
      // behind to grant a second reward.
      RewardHandler earned = std::move(a->onEarned);
      if (earned) earned(config_.reward);
    }
  }
  // The reward comes before the closed event, and the ad is looked up again because the reward
  // handler may have destroyed it.
  if (auto* a = liveAd(id)) raise(a->ad->events().onFullScreenContentClosed);
}

bool SimulatedAdNetwork::userAct(bool watched) {
  if (!onScreen_ || onScreen_->userActed) return false;
  // The show stays on screen until the next update, so this flag turns away a second watch or
  // close in between.
  onScreen_->userActed = true;
  queue_.schedule(0, [this, serial = onScreen_->serial, watched] { finishShow(serial, watched); });
  return true;
}

bool SimulatedAdNetwork::userWatchedToEnd() { return userAct(true); }
bool SimulatedAdNetwork::userClose() { return userAct(false); }

// A click neither sets userActed nor ends the show, so repeated clicks each raise their own event.
bool SimulatedAdNetwork::userClick() {
  if (!onScreen_) return false;
  queue_.schedule(0, [this, id = onScreen_->adId] {
    if (auto* a = liveAd(id)) raise(a->ad->events().onClicked);
  });
  return true;
}

// The record stays, marked as destroyed, until forgetAd erases it. A show cut short this way
// raises no closed event, because its finish no longer finds it on screen.
void SimulatedAdNetwork::destroyAd(std::uint64_t id) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  it->second.destroyed = true;
  it->second.onEarned = {};
  if (onScreen_ && onScreen_->adId == id) onScreen_.reset();  // a destroyed ad leaves the screen
}

void SimulatedAdNetwork::forgetAd(std::uint64_t id) {
  ads_.erase(id);
  if (onScreen_ && onScreen_->adId == id) onScreen_.reset();
}

// ---- Banner views ------------------------------------------------------------------

std::shared_ptr<BannerView> SimulatedAdNetwork::createBannerView(const std::string& adUnitId, AdSize size,
                                                                 ScreenAnchor anchor, const std::string& label) {
  // Numbers only grow and the map is sorted by them, which gives bannerState and visibleBanners
  // their creation order.
  std::uint64_t id = nextId_++;
  BannerRecord& record = banners_[id];
  record.label = label;
  record.adUnitId = adUnitId;
  record.size = size;
  record.anchor = anchor;
  auto view = std::make_shared<SimulatedBannerView>(weak_from_this(), id);
  record.view = view.get();
  return view;
}

SimulatedAdNetwork::BannerRecord* SimulatedAdNetwork::liveBanner(std::uint64_t id) {
  auto it = banners_.find(id);
  return it == banners_.end() || it->second.destroyed ? nullptr : &it->second;
}

void SimulatedAdNetwork::loadBanner(std::uint64_t id) {
  BannerRecord* record = liveBanner(id);
  if (!record) return;
  std::optional<AdError> error = loadErrorFor(record->adUnitId);
  // Banners follow bannersLoad alone; the load outcome and error code set for full-screen ads do
  // not affect them.
  if (!error && !config_.bannersLoad) error = adError(kAdErrorNoFill, loadErrorMessage(kAdErrorNoFill));
  queue_.schedule(config_.bannerLatency, [this, id, error] {
    BannerRecord* b = liveBanner(id);
    if (!b) return;
    if (error) {
      // A view that already shows an ad keeps it.
      raise(b->view->events().onAdLoadFailed, *error);
      return;
    }
    b->hasAd = true;
    b->info = nextResponse();
    // A refresh brings a new ad, which earns an impression of its own.
    b->impressionRecorded = false;
    raise(b->view->events().onAdLoaded);
    // Passes the number rather than b, since the loaded handler may have destroyed the view.
    maybeRecordBannerImpression(id);
  });
}

// An impression (and its paid event) is recorded once per ad, when it is first on screen.
void SimulatedAdNetwork::maybeRecordBannerImpression(std::uint64_t bannerId) {
  BannerRecord* b = liveBanner(bannerId);
  if (!b || !b->hasAd || !b->visible || b->impressionRecorded || b->impressionQueued) return;
  // Showing a view twice before the next update queues one event, not two.
  b->impressionQueued = true;
  queue_.schedule(0, [this, bannerId, paid = config_.paid] {
    BannerRecord* b = liveBanner(bannerId);
    if (!b) return;
    b->impressionQueued = false;
    // The view may have been hidden since the event was queued. The impression is then skipped,
    // and with impressionQueued cleared, showing the view again can queue a new one.
    if (!b->hasAd || !b->visible || b->impressionRecorded) return;
    // Set before the handler, so one that hides and shows the view again does not queue a second
    // impression.
    b->impressionRecorded = true;
    raise(b->view->events().onImpressionRecorded);
    if (auto* again = liveBanner(bannerId)) raise(again->view->events().onPaid, paid);
  });
}

void SimulatedAdNetwork::setBannerVisible(std::uint64_t id, bool visible) {
  BannerRecord* b = liveBanner(id);
  if (!b) return;
  b->visible = visible;
  if (visible) maybeRecordBannerImpression(id);
}

void SimulatedAdNetwork::destroyBanner(std::uint64_t id) {
  if (BannerRecord* b = liveBanner(id)) {
    b->destroyed = true;
    b->hasAd = false;
    b->visible = false;
  }
}

void SimulatedAdNetwork::forgetBanner(std::uint64_t id) { banners_.erase(id); }

// Empty until the first ad arrives. A failed reload leaves the previous ad's information in place.
std::optional<ResponseInfo> SimulatedAdNetwork::bannerResponseInfo(std::uint64_t id) const {
  auto it = banners_.find(id);
  if (it == banners_.end() || it->second.destroyed) return std::nullopt;
  return it->second.info;
}

// ---- Queries -----------------------------------------------------------------------

const char* SimulatedAdNetwork::formatName(Format f) {
  switch (f) {
    case Format::Rewarded: return "rewarded";
    case Format::AppOpen: return "appopen";
    case Format::Interstitial: break;
  }
  return "interstitial";
}

const char* SimulatedAdNetwork::bannerStateName(BannerState s) {
  switch (s) {
    case BannerState::Hidden: return "hidden";
    case BannerState::Shown: return "shown";
    case BannerState::None: break;
  }
  return "none";
}

std::optional<SimulatedAdNetwork::Format> SimulatedAdNetwork::fullScreenOnScreen() const {
  if (!onScreen_) return std::nullopt;
  return onScreen_->format;
}

SimulatedAdNetwork::BannerState SimulatedAdNetwork::bannerState(const std::string& label) const {
  BannerState state = BannerState::None;
  for (const auto& [id, b] : banners_) {  // in creation order: the latest view wins
    if (b.destroyed || b.label != label) continue;
    // The last match overwrites earlier ones even when it has no ad: an older view on display and
    // a newer, still empty one with the same label give None.
    state = !b.hasAd ? BannerState::None : b.visible ? BannerState::Shown : BannerState::Hidden;
  }
  return state;
}

// Ads that have already been shown are included until they are destroyed or forgotten.
std::vector<double> SimulatedAdNetwork::loadTimes(Format format) const {
  std::vector<double> out;
  for (const auto& [id, a] : ads_)
    if (!a.destroyed && a.format == format) out.push_back(a.loadedAt);
  return out;
}

std::vector<SimulatedAdNetwork::VisibleBanner> SimulatedAdNetwork::visibleBanners() const {
  std::vector<VisibleBanner> out;
  for (const auto& [id, b] : banners_)
    if (!b.destroyed && b.hasAd && b.visible) out.push_back({b.label, b.size, b.anchor});
  return out;
}

nlohmann::json SimulatedAdNetwork::state() const {
  // These two labels are present in the answer even when no view uses them; other labels appear
  // once a live view carries them.
  nlohmann::json banners = {{"gameplay", "none"}, {"large", "none"}};
  for (const auto& [id, b] : banners_)
    if (!b.destroyed && !b.label.empty()) banners[b.label] = bannerStateName(bannerState(b.label));
  nlohmann::json out = {{"ok", true}, {"initialized", initialized_}, {"banners", banners}};
  out["fullscreen"] = onScreen_ ? nlohmann::json(formatName(onScreen_->format)) : nlohmann::json(nullptr);
  return out;
}

}  // namespace engine
