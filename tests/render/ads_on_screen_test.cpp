// The ads the simulated network shows, drawn over the game: a full-screen card while an
// interstitial or rewarded ad is up (and gone once it closes), banners at their anchors
// while shown; and, when the player answers the ads, the card's close button, its body
// (a click) and the rewarded countdown, none of which reach the game underneath.
#include <memory>
#include <ostream>
#include <string>

#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"
#include "platform/ui.h"
#include "render_fixture.h"
#include "synthetic_events.h"

namespace render_test {
namespace {

using engine::AdSize;
using engine::ScreenAnchor;

constexpr float kScale = 0.25f;  // window pixels per canvas unit (1280 x 720 on 320 x 180)
int px(float canvasX) { return static_cast<int>(canvasX * kScale); }
int py(float canvasY) { return static_cast<int>(180 - canvasY * kScale); }  // the fixture's window is 180 high

bool near(Rgb c, Rgb want, int tolerance = 12) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}
const Rgb kGame{40, 160, 40};           // the game's screen under the ads
const Rgb kInterstitial{20, 128, 143};  // the interstitial's card
const Rgb kRewarded{107, 61, 173};      // the rewarded ad's card
const Rgb kBackdrop{10, 10, 15};        // around the card

class AdsOnScreen : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    network = engine::SimulatedAdNetwork::create();
    network->config().loadLatency = 0;
    network->config().bannerLatency = 0;
    network->config().user = engine::SimulatedAdNetwork::UserChoice::Wait;
    engine::addSimulatedSdks(*engine, network, engine::SimulatedConsentService::create({}));
    // The game: a green screen that is one big button, counting the presses it hears.
    auto& screen = engine->create("GameScreen");
    auto& button = screen.add<engine::Button>();
    button.layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    button.onPointerDown.add([this] { ++gamePresses; });
    button.onPointerUp.add([this] { ++gameReleases; });
    auto& look = screen.add<engine::Image>();
    look.layout = button.layout;
    look.color = {kGame.r / 255.0f, kGame.g / 255.0f, kGame.b / 255.0f, 1};
  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
  }
  template <class Ad, class Load>
  std::shared_ptr<Ad> load(Load loader) {
    std::shared_ptr<Ad> ad;
    (network.get()->*loader)("unit", engine::AdRequest{},
                             [&ad](std::shared_ptr<Ad> a, std::optional<engine::AdError>) { ad = a; });
    frame();
    return ad;
  }
  void countEvents(engine::FullScreenAd& ad) {
    ad.events().onClicked = [this] { ++clicks; };
    ad.events().onFullScreenContentClosed = [this] { ++closes; };
  }
  void tap(float canvasX, float canvasY) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, px(canvasX), py(canvasY));
    pushMouseButton(SDL_MOUSEBUTTONUP, px(canvasX), py(canvasY));
    frame();
    frame();  // the network answers a frame later
  }
  Rgb cardBody() { return at(capture(), px(300), py(200)); }
  Rgb aroundCard() { return at(capture(), px(20), py(20)); }

  std::shared_ptr<engine::SimulatedAdNetwork> network;
  int gamePresses = 0, gameReleases = 0, clicks = 0, closes = 0;
};

TEST_F(AdsOnScreen, AnInterstitialCoversTheGameWhileItIsUpAndIsGoneOnceItCloses) {
  auto ad = load<engine::InterstitialAd>(&engine::SimulatedAdNetwork::loadInterstitialAd);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(near(cardBody(), kGame));
  ad->show();
  frame();
  EXPECT_TRUE(near(cardBody(), kInterstitial));
  EXPECT_TRUE(near(aroundCard(), kBackdrop));
  // A script's user decides here: taps on the card reach neither the ad nor the game.
  tap(1220, 660);
  EXPECT_EQ(network->fullScreenOnScreen(), engine::SimulatedAdNetwork::Format::Interstitial);
  EXPECT_EQ(gamePresses, 0);
  network->userClose();
  frame();
  EXPECT_FALSE(network->fullScreenOnScreen());
  EXPECT_TRUE(near(cardBody(), kGame));
}

TEST_F(AdsOnScreen, ThePlayerClicksTheCardAndClosesItWithItsButton) {
  window->ads() = engine::AdPresenter(true);
  auto ad = load<engine::InterstitialAd>(&engine::SimulatedAdNetwork::loadInterstitialAd);
  ASSERT_TRUE(ad);
  countEvents(*ad);
  ad->show();
  frame();
  tap(300, 200);  // the card's body
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 0);
  tap(1220, 660);  // the close button in the corner
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(gamePresses, 0) << "the game heard nothing while the ad was up";
  tap(300, 200);
  EXPECT_EQ(gamePresses, 1) << "and hears taps again once it is gone";
}

TEST_F(AdsOnScreen, AFingerHoldingTheGameIsLiftedWhenAFullScreenAdComesUp) {
  auto ad = load<engine::InterstitialAd>(&engine::SimulatedAdNetwork::loadInterstitialAd);
  ASSERT_TRUE(ad);
  pushFinger(SDL_FINGERDOWN, 1, 100, 100, kWidth, kHeight);
  frame();
  EXPECT_EQ(gamePresses, 1);
  ad->show();
  frame();
  EXPECT_EQ(gameReleases, 1) << "the pedal under the finger is let go";
  pushFinger(SDL_FINGERUP, 1, 100, 100, kWidth, kHeight);
  frame();
  EXPECT_EQ(gameReleases, 1);
}

// A rewarded ad pays only when its countdown has run out; closing it before earns nothing.
struct RewardCase {
  const char* name;
  double closeAfter;  // seconds on screen before the player taps close; < 0: never
  double watch;       // seconds watched in all
  bool rewarded;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedCountdown : public AdsOnScreen, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedCountdown, PaysOnlyAtTheEndOfTheCountdown) {
  const RewardCase& c = GetParam();
  window->ads() = engine::AdPresenter(true);
  auto ad = load<engine::RewardedAd>(&engine::SimulatedAdNetwork::loadRewardedAd);
  ASSERT_TRUE(ad);
  countEvents(*ad);
  int rewards = 0;
  ad->show([&rewards](const engine::Reward&) { ++rewards; });
  frame();
  EXPECT_TRUE(near(cardBody(), kRewarded));
  if (c.closeAfter >= 0) {
    seconds(c.closeAfter);
    tap(1220, 660);
  }
  seconds(c.watch);
  EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(network->fullScreenOnScreen());
}

INSTANTIATE_TEST_SUITE_P(Player, RewardedCountdown,
                         ::testing::Values(RewardCase{"ClosedAfterTwoSeconds", 2, 0.2, false},
                                           RewardCase{"WatchedToTheEnd", -1, engine::AdPresenter::kRewardSeconds + 0.2,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A banner is drawn at its anchor, in its size (network units are canvas units), while
// the network shows it, and nowhere else.
struct BannerCase {
  const char* name;
  AdSize size;
  ScreenAnchor anchor;
  float insideX, insideY;    // a canvas point the banner covers
  float outsideX, outsideY;  // one it leaves alone
};
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }

class BannerAnchors : public AdsOnScreen, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerAnchors, AShownBannerSitsAtItsAnchor) {
  const BannerCase& c = GetParam();
  auto view = network->createBannerView("unit", c.size, c.anchor, "large");
  view->loadAd({});
  frame();
  auto image = capture();
  EXPECT_FALSE(near(at(image, px(c.insideX), py(c.insideY)), kGame)) << "the banner is there";
  EXPECT_TRUE(near(at(image, px(c.outsideX), py(c.outsideY)), kGame));
  view->hide();
  EXPECT_TRUE(near(at(capture(), px(c.insideX), py(c.insideY)), kGame)) << "a hidden banner is not drawn";
}

INSTANTIATE_TEST_SUITE_P(Anchors, BannerAnchors,
                         ::testing::Values(BannerCase{"MediumRectangleTopRight", AdSize::mediumRectangle(),
                                                      ScreenAnchor::TopRight, 1270, 480, 970, 480},
                                           BannerCase{"StandardBannerTop", AdSize::standardBanner(), ScreenAnchor::Top,
                                                      640, 690, 640, 660},
                                           BannerCase{"StandardBannerBottomLeft", AdSize::standardBanner(),
                                                      ScreenAnchor::BottomLeft, 300, 25, 340, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
