// Random sessions against the ad manager: seeded sequences of network behaviours,
// reachability changes, scene loads (a duplicate manager among them) and player
// choices. Whatever happens, an interstitial request continues exactly once, an
// app-open request loads the main menu exactly once, a rewarded request grants at most
// once and only when watched, and no overlay or full-screen ad is left behind.
// A failure prints the seed, the round and the session, which replay it exactly.
#include <algorithm>
#include <random>
#include <sstream>

#include "AdsSession.h"

using namespace ads_testing;

namespace {

enum class Format { Interstitial, AppOpen, Rewarded };

struct Scenario {
  Format format;
  std::string load, show, user;
  bool onlineAtRequest;
  std::vector<std::pair<double, std::string>> disturbances;  // (seconds after the request, line)
  std::string answer;                                        // how a waiting player finally acts

  bool mayGrant() const {
    return load.rfind("ads load ok", 0) == 0 && show == "ads show ok" &&
           (user.rfind("ads user watch", 0) == 0 || (user == "ads user wait" && answer == "ads user watch"));
  }
  bool staysOnline() const {
    return onlineAtRequest &&
           std::none_of(disturbances.begin(), disturbances.end(), [](auto& d) { return d.second == "net none"; });
  }
  std::string describe() const {
    std::ostringstream out;
    const char* names[] = {"interstitial", "app-open", "rewarded"};
    out << names[static_cast<int>(format)] << " | " << load << " | " << show << " | " << user
        << (onlineAtRequest ? " | online" : " | offline") << " | then " << answer;
    for (auto& [t, line] : disturbances) out << " | at " << t << ": " << line;
    return out.str();
  }
};

template <class T>
const T& pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

Scenario randomScenario(std::mt19937& rng) {
  static const std::vector<std::string> loads{"ads load ok 0",
                                              "ads load ok 0.4",
                                              "ads load ok 1.5",
                                              "ads load error no-fill 0.3",
                                              "ads load error network-error 1",
                                              "ads load error invalid-request 0",
                                              "ads load error internal-error 0.5",
                                              "ads load empty 0.7"};
  static const std::vector<std::string> shows{"ads show ok", "ads show ok", "ads show not-ready", "ads show fail"};
  static const std::vector<std::string> users{"ads user watch 0.5", "ads user watch 2", "ads user close",
                                              "ads user wait"};
  static const std::vector<std::string> disturbances{"net none",     "net lan",      "net carrier", "load Other",
                                                     "load StandIn", "load AdsTest", "date +20000"};
  static const std::vector<std::string> answers{"ads user watch", "ads user close"};
  Scenario s;
  s.format = static_cast<Format>(std::uniform_int_distribution<int>(0, 2)(rng));
  s.load = pick(rng, loads);
  s.show = pick(rng, shows);
  s.user = pick(rng, users);
  s.onlineAtRequest = std::uniform_int_distribution<int>(0, 4)(rng) != 0;
  int n = std::uniform_int_distribution<int>(0, 3)(rng);
  for (int i = 0; i < n; ++i) {
    // From the frame after the request on: a scene load in the same gap between frames
    // as the request would overrule the main menu's load, as any later load does.
    double t = std::uniform_int_distribution<int>(1, 40)(rng) / 10.0;
    s.disturbances.emplace_back(t, pick(rng, disturbances));
  }
  std::stable_sort(s.disturbances.begin(), s.disturbances.end(), [](auto& a, auto& b) { return a.first < b.first; });
  s.answer = pick(rng, answers);
  return s;
}

constexpr unsigned kSeed = 20261223;
constexpr int kRounds = 400;
constexpr double kAnswerAt = 6.0;  // when a waiting player acts
constexpr double kRoundSeconds = 10.0;

}  // namespace

TEST_F(AdsSession, EveryRandomSessionEndsEachRequestTheWayTheScreensRelyOn) {
  std::mt19937 rng(kSeed);
  startOnTheStandInScreen();
  for (int round = 0; round < kRounds; ++round) {
    Scenario sc = randomScenario(rng);
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", round " + std::to_string(round) + ": " + sc.describe());
    play({"net lan", sc.load, sc.show, sc.user});
    if (!sc.onlineAtRequest) play({"net none"});
    journal.clear();
    int menusBefore = mainMenuLoads, coinsBefore = coins();

    switch (sc.format) {
      case Format::Interstitial:
        play({"pref set InterstialAdType int 4", "call MyAdmobAds_Manager.RequestInterstitial"});
        break;
      case Format::AppOpen: play({"call MyAdmobAds_Manager.RequestAppOpenAd"}); break;
      case Format::Rewarded:
        play({"pref set RewardedVideoType int 0", "call MyAdmobAds_Manager.RequestRewardedVideo"});
        break;
    }
    auto steps = sc.disturbances;
    if (sc.user == "ads user wait") steps.emplace_back(kAnswerAt, sc.answer);
    double now = 0;
    for (auto& [at, line] : steps) {
      play({"seconds " + std::to_string(at - now), line});
      now = at;
    }
    play({"seconds " + std::to_string(kRoundSeconds - now)});

    long afterAds = std::count(journal.begin(), journal.end(), "> after ad");
    long rewards = std::count(journal.begin(), journal.end(), "> reward");
    switch (sc.format) {
      case Format::Interstitial: ASSERT_EQ(afterAds, 1); break;
      case Format::AppOpen: ASSERT_EQ(mainMenuLoads - menusBefore, 1); break;
      case Format::Rewarded:
        ASSERT_LE(rewards, 1);
        if (!sc.mayGrant()) {
          ASSERT_EQ(rewards, 0);
        }
        if (sc.mayGrant() && sc.staysOnline()) {
          ASSERT_EQ(rewards, 1);
        }
        ASSERT_EQ(coins() - coinsBefore, 500 * rewards);
        break;
    }
    if (sc.format != Format::Interstitial) {
      ASSERT_EQ(afterAds, 0);
    }
    if (sc.format != Format::Rewarded) {
      ASSERT_EQ(rewards, 0);
    }
    ASSERT_EQ(overlaysOnScreen(), 0);
    ASSERT_EQ(fullscreen(), "none");
  }
}
