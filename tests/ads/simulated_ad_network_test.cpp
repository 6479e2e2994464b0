// The simulated ad network behaves like a real one: answers come later and only from
// update(), each load outcome can be set, a full-screen ad opens, pays and closes once,
// a rewarded ad pays out only when watched to the end, and banners keep their state.
#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>

#include "platform/sim/simulated_ad_network.h"

using namespace engine;

namespace {

// Splits at whitespace, so several blanks count as one and an empty line gives no words. There is
// no quoting: a word cannot contain a blank.
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Holds what a load callback delivered. The count is needed because an empty answer has neither ad
// nor error and would otherwise look the same as no answer yet.
template <class Ad>
struct LoadAnswer {
  int calls = 0;
  std::shared_ptr<Ad> ad;
  std::optional<AdError> error;
};

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  std::shared_ptr<SimulatedAdNetwork> net = SimulatedAdNetwork::create();
  // The callback set in SetUp reads this field each time it is asked, so a test goes offline
  // simply by changing it.
  bool online = true;
  // Kept as a whole number so that many small steps do not add up rounding errors; the time in
  // seconds is computed afresh from it for each update.
  long ticks = 0;  // hundredths of a second: the frames of the engine
  std::vector<std::string> seen;

  // The first update starts the clock of the event queue. Doing it at 0 makes latencies count from
  // there and not from the first tick of advance().
  void SetUp() override {
    net->setReachability([this] { return online; });
    net->update(0);
  }

  // Updates once per hundredth instead of jumping to the end, since events scheduled during one
  // update wait for the next. Adding 0.5 rounds to the nearest tick: 0.29 * 100 is slightly below
  // 29 in floating point and would be cut to 28 without it.
  void advance(double seconds) {
    for (long end = ticks + static_cast<long>(seconds * 100 + 0.5); ticks < end;) net->update(++ticks / 100.0);
  }

  // A failed ASSERT leaves only this helper. The calling test is marked as failed but carries on.
  void set(const std::string& line) { ASSERT_EQ(net->command(split(line)), nlohmann::json({{"ok", true}})) << line; }

  template <class Ad>
  std::shared_ptr<LoadAnswer<Ad>> load(const std::string& unit = "unit/test") {
    // The callback shares ownership of the answer, so it can still write to it when the caller has
    // already let its copy go.
    auto answer = std::make_shared<LoadAnswer<Ad>>();
    auto h = [answer](std::shared_ptr<Ad> ad, std::optional<AdError> e) {
      ++answer->calls;
      answer->ad = std::move(ad);
      answer->error = std::move(e);
    };
    // The branches must be resolved at compile time because h accepts only one type of ad and
    // would not fit the other two load calls. Any type other than the first two is treated as
    // app-open.
    if constexpr (std::is_same_v<Ad, InterstitialAd>) net->loadInterstitialAd(unit, {}, h);
    else if constexpr (std::is_same_v<Ad, RewardedAd>) net->loadRewardedAd(unit, {}, h);
    else net->loadAppOpenAd(unit, {}, h);
    return answer;
  }

  // A loaded ad whose every event lands in `seen`.
  template <class Ad>
  std::shared_ptr<Ad> loaded() {
    // Moves the clock one tick past the configured latency, so it works after a test has changed
    // that latency. Tests count their times from the show, not from zero. The handlers are
    // attached before the ad is returned, so no event of a later show is missed.
    auto answer = load<Ad>();
    advance(net->config().loadLatency + 0.01);
    EXPECT_TRUE(answer->ad);
    // ASSERT cannot be used in a function that returns a value, so a missing ad is reported above
    // and handed back as null.
    if (answer->ad) watch(answer->ad->events());
    return answer->ad;
  }

  // Assigns the handlers, replacing those set before. A test that wants its own must set it after
  // this call.
  void watch(FullScreenContentEvents& e) {
    e.onPaid = [this](const AdValue& v) {
      seen.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
    e.onImpressionRecorded = [this] { seen.push_back("impression"); };
    e.onClicked = [this] { seen.push_back("clicked"); };
    e.onFullScreenContentOpened = [this] { seen.push_back("opened"); };
    e.onFullScreenContentClosed = [this] { seen.push_back("closed"); };
    // The error is optional here; a dash in the record shows that none was given.
    e.onFullScreenContentFailed = [this](const std::optional<AdError>& err) {
      seen.push_back("failed: " + (err ? err->message : std::string("-")));
    };
  }

  void watch(BannerViewEvents& e) {
    e.onAdLoaded = [this] { seen.push_back("loaded"); };
    e.onAdLoadFailed = [this](const AdError& err) { seen.push_back("load failed: " + err.message); };
    e.onPaid = [this](const AdValue& v) {
      seen.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
    e.onImpressionRecorded = [this] { seen.push_back("impression"); };
  }

  // The amount is cut to a whole number, so 2.5 would be recorded as 2. The tests here use whole
  // amounts.
  RewardHandler rewardInto() {
    return [this](const Reward& r) {
      seen.push_back("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    };
  }

  using Seen = std::vector<std::string>;
};

TEST_F(SimulatedAdNetworkTest, NothingIsAnsweredInsideTheCallAndEachAnswerWaitsForItsLatency) {
  set("ads load ok 0.5");
  set("ads init ok 1");
  auto a = load<InterstitialAd>();
  auto b = load<RewardedAd>();
  auto c = load<AppOpenAd>();
  int initAnswers = 0;
  net->initialize([&](std::optional<InitializationStatus>) { ++initAnswers; });
  // Covers all three formats and the initialization in one sum: a single answer given inside its
  // call would make it non-zero.
  EXPECT_EQ(a->calls + b->calls + c->calls + initAnswers, 0);

  // The three steps end at 0.49, 0.51 and 1.01 s. They lie just before and just after the load
  // latency of 0.5 s, and then just after the initialization latency of 1 s.
  advance(0.49);
  EXPECT_EQ(a->calls + b->calls + c->calls + initAnswers, 0);
  advance(0.02);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(initAnswers, 0);
  advance(0.5);
  EXPECT_EQ(initAnswers, 1);

  // Even a show's first event waits for the next frame.
  watch(a->ad->events());
  a->ad->show();
  EXPECT_TRUE(seen.empty());
  advance(0.01);
  EXPECT_FALSE(seen.empty());
}

TEST_F(SimulatedAdNetworkTest, EveryLoadOutcomeReachesEveryFormat) {
  struct Case {
    const char* setting;
    bool online;
    const char* unit;
    int code;  // -1: no error
    const char* message;
    bool ad;
  };
  // The last three rows fix what wins when causes meet: being offline overrides both ok and empty,
  // and an empty unit is an invalid request even when loads are set to succeed. A bare "ads load
  // error" means no fill.
  const Case cases[] = {
      {"ads load ok", true, "unit/a", -1, "", true},
      {"ads load error", true, "unit/a", kAdErrorNoFill, "No fill.", false},
      {"ads load error no-fill", true, "unit/a", kAdErrorNoFill, "No fill.", false},
      {"ads load error network-error", true, "unit/a", kAdErrorNetwork, "Network error.", false},
      {"ads load error invalid-request", true, "unit/a", kAdErrorInvalidRequest, "Invalid request.", false},
      {"ads load error internal-error 0.2", true, "unit/a", kAdErrorInternal, "Internal error.", false},
      {"ads load empty", true, "unit/a", -1, "", false},
      {"ads load ok", false, "unit/a", kAdErrorNetwork, "Network error.", false},
      {"ads load empty", false, "unit/a", kAdErrorNetwork, "Network error.", false},
      {"ads load ok", true, "", kAdErrorInvalidRequest, "Invalid request.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + (c.online ? " online" : " offline") + " unit '" + c.unit + "'");
    set(c.setting);
    online = c.online;
    auto i = load<InterstitialAd>(c.unit);
    auto r = load<RewardedAd>(c.unit);
    auto o = load<AppOpenAd>(c.unit);
    // Longer than the default latency of 0.5 s and the 0.2 s that one row sets, so one wait serves
    // each row.
    advance(0.6);
    auto expect = [&](int calls, bool hasAd, const std::optional<AdError>& error) {
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(hasAd, c.ad);
      // Any code from 0 up counts as an error, so only -1 can stand for none.
      EXPECT_EQ(error.has_value(), c.code >= 0);
      if (error) {
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(error->text(), c.message);
        EXPECT_FALSE(error->domain.empty());
      }
    };
    expect(i->calls, i->ad != nullptr, i->error);
    expect(r->calls, r->ad != nullptr, r->error);
    expect(o->calls, o->ad != nullptr, o->error);
  }
}

TEST_F(SimulatedAdNetworkTest, AShownAdOpensRecordsAnImpressionPaysClosesAndShowsOnlyOnce) {
  auto ad = loaded<InterstitialAd>();
  ASSERT_TRUE(ad);
  ASSERT_TRUE(ad->canShowAd());
  ASSERT_TRUE(ad->responseInfo());
  EXPECT_FALSE(ad->responseInfo()->responseId.empty());

  ad->show();
  // The ad takes the screen within show() itself, one update before its opened event is delivered.
  EXPECT_EQ(net->state()["fullscreen"], "interstitial");
  advance(0.01);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 1500 USD"}));
  // Reaches 0.99 s after the show, just short of the one second of watching; the next step goes to
  // 1.01 s and brings the close.
  advance(0.98);
  EXPECT_EQ(seen.size(), 3u) << "watched for the configured second";
  advance(0.02);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 1500 USD", "closed"}));
  EXPECT_TRUE(net->state()["fullscreen"].is_null());

  EXPECT_FALSE(ad->canShowAd());
  seen.clear();
  // A second show reports its failure as an event, not through the call, and must not occupy the
  // screen again.
  ad->show();
  advance(0.01);
  EXPECT_EQ(seen, (Seen{"failed: The ad has already been shown."}));
  EXPECT_TRUE(net->state()["fullscreen"].is_null());
}

TEST_F(SimulatedAdNetworkTest, ARewardedAdGrantsOnlyWhenWatchedToTheEndAndBeforeItCloses) {
  set("ads reward 25 fuel");
  set("ads paid 4200 EUR");
  set("ads user watch 3");
  auto watched = loaded<RewardedAd>();
  watched->show(rewardInto());
  // With three seconds to watch, 2.9 s is still too early and 3.1 s is enough. The reward and the
  // close arrive together, so their order in the record is the rule under test.
  advance(2.9);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 4200 EUR"}));
  advance(0.2);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 4200 EUR", "reward 25 fuel", "closed"}));

  seen.clear();
  set("ads user close");
  // The currency and amount set above still apply to this second ad, but closing it at once leaves
  // out the reward, however long one waits.
  auto closed = loaded<RewardedAd>();
  closed->show(rewardInto());
  advance(5);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 4200 EUR", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, AnAdWaitingForTheUserStaysOnScreenUntilTheUserActs) {
  set("ads user wait");
  auto rewarded = loaded<RewardedAd>();
  rewarded->show(rewardInto());
  advance(60);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 1500 USD"}));
  EXPECT_EQ(net->state()["fullscreen"], "rewarded");

  // A click does not use up the user's one answer, but watching to the end does, which is why the
  // close after it is refused.
  EXPECT_TRUE(net->userClick());
  EXPECT_TRUE(net->userWatchedToEnd());
  EXPECT_FALSE(net->userClose()) << "the user has already acted on this ad";
  // The accepted actions are only queued; their events follow with the next update, in the order
  // in which the user acted.
  EXPECT_EQ(seen.size(), 3u);
  advance(0.01);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 1500 USD", "clicked", "reward 1 coins", "closed"}));
  EXPECT_FALSE(net->userClose());

  // The script's words answer a waiting ad too.
  seen.clear();
  // The wait setting is still in force. The later "ads user close" therefore has two effects: it
  // sets the behaviour of coming ads and closes the one now on screen.
  auto appOpen = loaded<AppOpenAd>();
  appOpen->show();
  advance(1);
  EXPECT_EQ(net->state()["fullscreen"], "appopen");
  set("ads user close");
  advance(0.01);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 1500 USD", "closed"}));
  EXPECT_TRUE(net->state()["fullscreen"].is_null());
}

TEST_F(SimulatedAdNetworkTest, AnAdThatWillNotShowFailsToOpenWithAnError) {
  set("ads show not-ready");
  auto notReady = loaded<InterstitialAd>();
  EXPECT_FALSE(notReady->canShowAd());
  notReady->show();
  advance(0.01);
  EXPECT_EQ(seen, (Seen{"failed: The ad is not ready to be shown."}));

  seen.clear();
  set("ads show fail");
  auto failing = loaded<RewardedAd>();
  // canShowAd() is true here and the show still fails, so a caller needs the failure event as well
  // as that check.
  EXPECT_TRUE(failing->canShowAd());
  failing->show(rewardInto());
  EXPECT_TRUE(net->state()["fullscreen"].is_null());
  // Longer than a normal viewing, to show that no close follows a failed opening. Code that waits
  // for a close alone would wait forever.
  advance(2);
  EXPECT_EQ(seen, (Seen{"failed: Internal error."}));
}

TEST_F(SimulatedAdNetworkTest, ADestroyedOrReleasedAdRaisesNothingMore) {
  set("ads user wait");
  auto ad = loaded<RewardedAd>();
  // The load was requested at 0 and answered after 0.5 s, and that moment is what the list records
  // for each live ad.
  EXPECT_EQ(net->loadTimes(SimulatedAdNetwork::Format::Rewarded), std::vector<double>{0.5});
  ad->show(rewardInto());
  advance(0.01);
  // Destroying the ad frees the screen immediately, without a closed event. Code that destroys an
  // ad on screen must do its own continuation.
  ad->destroy();
  EXPECT_TRUE(net->state()["fullscreen"].is_null());
  EXPECT_FALSE(net->userWatchedToEnd());
  EXPECT_FALSE(ad->canShowAd());
  advance(5);
  EXPECT_EQ(seen, (Seen{"opened", "impression", "paid 1500 USD"}));

  // An answer the game drops on the floor leaves nothing behind.
  net->loadInterstitialAd("unit/test", {}, [](std::shared_ptr<InterstitialAd>, std::optional<AdError>) {});
  advance(1);
  // The callback let its ad go, so the list is empty: the network does not keep ads alive for the
  // game.
  EXPECT_TRUE(net->loadTimes(SimulatedAdNetwork::Format::Interstitial).empty());
  // Nor does an ad outlive its network.
  auto kept = loaded<AppOpenAd>();
  // The fixture gives up its network while the ad is still held. The calls below must then do
  // nothing instead of reaching for an object that is gone.
  net.reset();
  EXPECT_FALSE(kept->canShowAd());
  kept->show();
  kept->destroy();
}

TEST_F(SimulatedAdNetworkTest, InitializationReportsItsAdaptersOrFails) {
  std::optional<InitializationStatus> status;
  int answers = 0;
  net->initialize([&](std::optional<InitializationStatus> s) { status = std::move(s), ++answers; });
  advance(0.51);
  ASSERT_EQ(answers, 1);
  // Both levels may be absent, the status and the map inside it, so both are tested before
  // anything is read.
  ASSERT_TRUE(status && status->adapterStatusMap);
  // An ASSERT because the first two entries are indexed further down.
  ASSERT_GE(status->adapterStatusMap->size(), 2u);
  for (const auto& a : *status->adapterStatusMap) {
    EXPECT_FALSE(a.name.empty());
    EXPECT_EQ(a.state, AdapterState::Ready);
  }
  EXPECT_NE((*status->adapterStatusMap)[0].name, (*status->adapterStatusMap)[1].name);
  EXPECT_EQ(net->state()["initialized"], true);

  // A separate network with its own clock, which also needs a first update at 0 before latencies
  // count.
  auto failing = SimulatedAdNetwork::create();
  failing->update(0);
  failing->command(split("ads init fail 2"));
  answers = 0;
  failing->initialize([&](std::optional<InitializationStatus> s) { status = std::move(s), ++answers; });
  failing->update(1.99);
  EXPECT_EQ(answers, 0);
  // An event is due when the time equals its deadline, not only after it.
  failing->update(2.0);
  EXPECT_EQ(answers, 1);
  // The status still held the first network's adapters, so finding it empty proves that the
  // failure answer overwrote it.
  EXPECT_FALSE(status);
  EXPECT_EQ(failing->state()["initialized"], false);
}

TEST_F(SimulatedAdNetworkTest, BannerViewsGoFromNoneToHiddenAndShown) {
  auto large = net->createBannerView("unit/large", AdSize::mediumRectangle(), ScreenAnchor::TopRight, "large");
  watch(large->events());
  // Like the ad manager: the first ad is hidden the moment it arrives.
  large->events().onAdLoaded = [&] {
    // This handler replaces the one from watch(), so it has to record the event itself and must be
    // set after that call.
    seen.push_back("loaded");
    large->hide();
  };
  // Its events are not watched, so everything in the record below belongs to the large banner.
  auto gameplay = net->createBannerView("unit/gameplay", AdSize::standardBanner(), ScreenAnchor::Top, "gameplay");
  large->loadAd({});
  gameplay->loadAd({});
  EXPECT_EQ(net->state()["banners"], nlohmann::json({{"gameplay", "none"}, {"large", "none"}}));

  advance(0.51);
  EXPECT_EQ(net->state()["banners"], nlohmann::json({{"gameplay", "shown"}, {"large", "hidden"}}))
      << "a new view shows itself when its first ad arrives";
  advance(1);
  EXPECT_EQ(seen, (Seen{"loaded"})) << "no impression while hidden";

  large->show();
  EXPECT_EQ(net->bannerState("large"), SimulatedAdNetwork::BannerState::Shown);
  // One update is enough to record the impression. Hiding and showing again afterwards must not
  // add another for the same ad.
  advance(0.01);
  large->hide();
  large->show();
  advance(1);
  EXPECT_EQ(seen, (Seen{"loaded", "impression", "paid 1500 USD"})) << "one impression per ad";
  EXPECT_EQ(net->state(),
            nlohmann::json::parse(
                R"({"ok":true,"initialized":false,"banners":{"gameplay":"shown","large":"shown"},"fullscreen":null})"));

  large->destroy();
  // Loading a destroyed view is ignored: after a full second there is no new event, no state and
  // no response.
  large->loadAd({});
  advance(1);
  EXPECT_EQ(net->bannerState("large"), SimulatedAdNetwork::BannerState::None);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(large->responseInfo());
}

TEST_F(SimulatedAdNetworkTest, ABannerThatCannotLoadStaysNone) {
  auto view = net->createBannerView("unit/large", AdSize::mediumRectangle(), ScreenAnchor::TopRight, "large");
  watch(view->events());
  set("ads banner error");
  view->loadAd({});
  advance(0.51);
  // The second attempt has banners set to ok but no connection, so its failure comes from being
  // offline, not from the setting of the first one.
  online = false;
  set("ads banner ok");
  view->loadAd({});
  advance(0.51);
  EXPECT_EQ(seen, (Seen{"load failed: No fill.", "load failed: Network error."}));
  EXPECT_EQ(net->bannerState("large"), SimulatedAdNetwork::BannerState::None);
}

TEST_F(SimulatedAdNetworkTest, CommandsSetTheNetworkAndBadWordsChangeNothing) {
  set("ads load error internal-error 2.5");
  EXPECT_EQ(net->config().load, SimulatedAdNetwork::LoadOutcome::Error);
  EXPECT_EQ(net->config().loadErrorCode, kAdErrorInternal);
  EXPECT_EQ(net->config().loadLatency, 2.5);
  set("ads load error 1");
  // A number directly after error is the latency. The code falls back to no fill and does not keep
  // the internal error set just before.
  EXPECT_EQ(net->config().loadErrorCode, kAdErrorNoFill);
  EXPECT_EQ(net->config().loadLatency, 1.0);
  set("ads init fail 0");
  set("ads banner error");
  set("ads show not-ready");
  set("ads user watch 4");
  EXPECT_EQ(net->config().watchSeconds, 4.0);

  // Taken after several settings have left their defaults, so a bad command that reset them would
  // be noticed as well as one that was partly applied.
  const SimulatedAdNetwork::Config before = net->config();
  // Several rows start with valid words and go wrong only at the last one, as in "ads load ok 1
  // 2". They show that a command is checked in full before any of it takes effect.
  const struct {
    const char* words;
    const char* error;
  } bad[] = {
      {"ads load", "ads load: expected ok, error or empty"},
      {"ads load maybe", "ads load: expected ok, error or empty"},
      {"ads load ok -1", "ads load: expected a number of seconds from 0 to 3600, got \"-1\""},
      {"ads load ok 5000", "ads load: expected a number of seconds from 0 to 3600, got \"5000\""},
      {"ads load ok 1 2", "ads load: unexpected word \"2\""},
      {"ads load error sometimes",
       "ads load: expected no-fill, network-error, invalid-request, internal-error or a number of seconds, got "
       "\"sometimes\""},
      {"ads show never", "ads show: expected ok, not-ready or fail"},
      {"ads user dance", "ads user: expected watch, close, wait or click"},
      {"ads user close 3", "ads user: unexpected word \"3\""},
      {"ads init", "ads init: expected ok or fail"},
      {"ads banner ok soon", "ads banner: expected a number of seconds from 0 to 3600, got \"soon\""},
      {"ads paid 12.5", "ads paid: expected a whole number of micros, got \"12.5\""},
      {"ads paid 100 usd", "ads paid: expected a currency code of three capital letters, got \"usd\""},
      {"ads reward 1", "ads reward: expected a reward type after the amount"},
      {"ads fly", "ads: unknown command \"fly\" (expected load, show, user, init, banner, paid or reward)"},
      {"consent status obtained", "not an ads command"},
      {"ads user click", "ads user click: no ad on screen"},
  };
  for (const auto& b : bad) {
    EXPECT_EQ(net->command(split(b.words)), nlohmann::json({{"ok", false}, {"error", b.error}})) << b.words;
    // This command is well formed and fails only because no ad is on screen. check() is not asked
    // about it here, as the words themselves have no error to report.
    if (std::string(b.words) != "ads user click") {
      EXPECT_EQ(net->check(split(b.words)), b.error);
    }
    EXPECT_TRUE(net->config() == before) << b.words;
  }
  // The bare word "ads" is a query and answers with the current state.
  EXPECT_EQ(net->command({"ads"}), net->state());
  // Accepted words give no error text. Had they been applied, the load outcome would have changed
  // from error to ok, which the comparison below would reveal.
  EXPECT_EQ(net->check(split("ads load ok 1")), std::nullopt);
  EXPECT_TRUE(net->config() == before) << "check() changes nothing";
}

}  // namespace
