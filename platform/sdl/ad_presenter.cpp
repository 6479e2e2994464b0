// The countdown runs on the unscaled clock from the frame the ad was first seen on
// screen, so a paused game (time scale 0) still counts. A tap acts when the finger lifts
// over the part it went down on, as a button click does.
#include "platform/sdl/ad_presenter.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// Follows the full-screen ad the network reports, turns the player's taps into answers to it, and
// lists the shapes that draw it and the banners. update() copies the network's state into
// onScreen_ and resets the press and countdown when it changes; down() calls update() itself, and
// up() acts on the copy as it stands. shapes() is const and asks the network directly. Drawing and
// hit testing share cardLayout() and bannerRect(), so a part that is moved there stays tappable
// where it is drawn.
const Color kBackdrop{0.04f, 0.04f, 0.06f, 1};
const Color kInk{0.1f, 0.1f, 0.12f, 1};
const Color kPaper{0.97f, 0.97f, 0.95f, 1};
const Color kBadge{0.98f, 0.76f, 0.16f, 1};
const Color kWhite{1, 1, 1, 1};

// Each format has a card of its own colour, so a glance (or a test) tells them apart.
Color cardColor(AdDisplay::Format f) {
  switch (f) {
    case AdDisplay::Format::Interstitial: return {0.08f, 0.5f, 0.56f, 1};
    case AdDisplay::Format::Rewarded: return {0.42f, 0.24f, 0.68f, 1};
    case AdDisplay::Format::AppOpen: return {0.9f, 0.45f, 0.12f, 1};
  }
  return kInk;
}

const char* headline(AdDisplay::Format f) {
  switch (f) {
    case AdDisplay::Format::Interstitial: return "Sunny Side Diner: breakfast all day, two blocks from every stop";
    case AdDisplay::Format::Rewarded: return "Watch to the end to earn your reward";
    case AdDisplay::Format::AppOpen: return "Harbour Ferries: the city from the water";
  }
  return "";
}

OverlayShape fill(UiRect r, Color c, float radius = -1) {
  OverlayShape s;
  s.rect = r;
  s.color = c;
  s.radius = radius;
  return s;
}

OverlayShape label(UiRect r, std::string text, float size, Color c, Text::Align align = Text::Align::Center) {
  OverlayShape s;
  s.rect = r;
  s.text = std::move(text);
  s.fontSize = size;
  s.textColor = c;
  s.align = align;
  return s;
}

}  // namespace

AdPresenter::CardLayout AdPresenter::cardLayout(Vec2 canvas) {
  CardLayout l;
  l.card = {60, 50, canvas.x - 120, canvas.y - 100};
  // A thumb's size (44 CSS pixels on a phone held sideways), a little in from the
  // corner, where rounded screen corners and notches are.
  l.close = {canvas.x - 132, canvas.y - 122, 88, 88};
  l.action = {canvas.x * 0.5f - 180, 90, 360, 84};
  return l;
}

// The canvas is y up, so top is the canvas height less the banner's: 320 by 50 at TopRight on 1280
// by 720 has its lower left corner at (960, 670).
UiRect AdPresenter::bannerRect(AdSize size, ScreenAnchor anchor, Vec2 canvas) {
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  float left = 0, midX = (canvas.x - w) * 0.5f, right = canvas.x - w;
  float bottom = 0, midY = (canvas.y - h) * 0.5f, top = canvas.y - h;
  switch (anchor) {
    case ScreenAnchor::Top: return {midX, top, w, h};
    case ScreenAnchor::Bottom: return {midX, bottom, w, h};
    case ScreenAnchor::TopLeft: return {left, top, w, h};
    case ScreenAnchor::TopRight: return {right, top, w, h};
    case ScreenAnchor::BottomLeft: return {left, bottom, w, h};
    case ScreenAnchor::BottomRight: return {right, bottom, w, h};
    case ScreenAnchor::Center: return {midX, midY, w, h};
  }
  return {midX, top, w, h};
}

void AdPresenter::update(Engine& engine) {
  AdDisplay* net = adDisplay(engine);
  std::optional<AdDisplay::Format> now = net ? net->fullScreenOnScreen() : std::nullopt;
  // Latched on the step from no ad to an ad and kept until takeCameUp() reads it, even if the ad
  // has gone by then.
  if (now && !onScreen_) cameUp_ = true;
  if (now != onScreen_) {
    onScreen_ = now;
    shownAt_ = engine.clock().unscaledTime;
    // A press begun on the previous ad must not act on this one, and the new ad has yet to be
    // answered.
    answered_ = false;
    pressed_ = Part::None;
  }
  // answered_ keeps the grant from being sent again on later frames, and from being sent after an
  // accepted close. onScreen_ was matched to net above, so Rewarded here means net is not null.
  if (playerAnswers_ && !answered_ && onScreen_ == AdDisplay::Format::Rewarded) {
    std::optional<double> left = rewardCountdown(engine);
    if (left && *left <= 0) {
      net->userWatchedToEnd();  // the network grants the reward, then closes the ad
      answered_ = true;
    }
  }
}

std::optional<double> AdPresenter::rewardCountdown(Engine& engine) const {
  if (onScreen_ != AdDisplay::Format::Rewarded) return std::nullopt;
  // Shown at 10 s and read at 12 s gives 3; past the end it stays at 0, which update() takes as
  // watched to the end.
  return std::max(0.0, kRewardSeconds - (engine.clock().unscaledTime - shownAt_));
}

// Close is tested first because its square overlaps the card's corner. The action button has no
// part of its own: where it lies on the card, a tap on it counts as Body.
AdPresenter::Part AdPresenter::partAt(Vec2 at, Vec2 canvas) {
  CardLayout l = cardLayout(canvas);
  if (l.close.contains(at)) return Part::Close;
  if (l.card.contains(at)) return Part::Body;
  return Part::None;
}

bool AdPresenter::down(Engine& engine, Vec2 at, Vec2 canvas) {
  update(engine);
  if (onScreen_) {
    // The press is taken even when it lands on the backdrop (None) or when a script answers; up()
    // then does nothing with it.
    pressed_ = partAt(at, canvas);
    return true;
  }
  if (AdDisplay* net = adDisplay(engine))
    for (const auto& b : net->visibleBanners())
      if (bannerRect(b.size, b.anchor, canvas).contains(at)) return true;
  return false;
}

void AdPresenter::up(Engine& engine, Vec2 at, Vec2 canvas) {
  Part pressed = pressed_;
  pressed_ = Part::None;
  AdDisplay* net = adDisplay(engine);
  if (!onScreen_ || !net || !playerAnswers_ || pressed == Part::None || partAt(at, canvas) != pressed) return;
  if (pressed == Part::Body) {
    net->userClick();
  } else if (!answered_) {
    // A refused close (false) leaves answered_ open, so another tap or the countdown can still
    // answer.
    answered_ = net->userClose();  // a rewarded ad closed before the countdown's end earns nothing
  }
}

std::vector<OverlayShape> AdPresenter::shapes(Engine& engine, Vec2 canvas) const {
  std::vector<OverlayShape> out;
  AdDisplay* net = adDisplay(engine);
  if (!net) return out;
  for (const auto& b : net->visibleBanners()) bannerShapes(b, canvas, out);
  if (auto format = net->fullScreenOnScreen()) {
    // Seen before this presenter's next update: the countdown has not started yet.
    std::optional<double> countdown;
    if (*format == AdDisplay::Format::Rewarded)
      countdown = onScreen_ == format ? rewardCountdown(engine) : std::optional<double>(kRewardSeconds);
    cardShapes(*format, countdown, canvas, out);
  }
  return out;
}

void AdPresenter::cardShapes(AdDisplay::Format format, std::optional<double> countdown, Vec2 canvas,
                             std::vector<OverlayShape>& out) const {
  CardLayout l = cardLayout(canvas);
  out.push_back(fill({0, 0, canvas.x, canvas.y}, kBackdrop));
  out.push_back(fill(l.card, cardColor(format), 28));
  UiRect top{l.card.x + 30, l.card.y + l.card.h - 90, 160, 56};
  out.push_back(fill(top, kBadge, 12));
  out.push_back(label(top, "Test Ad", 28, kInk));
  out.push_back(label({l.card.x + 80, l.card.y + l.card.h * 0.45f, l.card.w - 160, l.card.h * 0.35f}, headline(format),
                      56, kWhite));
  out.push_back(fill(l.action, kPaper, 24));
  out.push_back(label(l.action, "LEARN MORE", 34, kInk));
  if (countdown) {
    // Rounded up, so 4.2 s left reads 5 and the line does not show 0 s before the reward.
    std::string line = *countdown > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(*countdown))) + " s"
                                      : "Reward earned";
    out.push_back(label({l.close.x - 330, l.close.y, 310, l.close.h}, line, 30, kWhite, Text::Align::Right));
  }
  out.push_back(fill(l.close, {0, 0, 0, 0.55f}, l.close.w * 0.5f));
  out.push_back(label(l.close, "X", 40, kWhite));
}

void AdPresenter::bannerShapes(const AdDisplay::VisibleBanner& b, Vec2 canvas, std::vector<OverlayShape>& out) {
  UiRect r = bannerRect(b.size, b.anchor, canvas);
  out.push_back(fill(r, kPaper));
  if (r.h < 120) {
    // A strip: badge, one line and a call to action.
    UiRect badge{r.x + 8, r.y + (r.h - 26) * 0.5f, 36, 26};
    out.push_back(fill(badge, kBadge, 5));
    out.push_back(label(badge, "Ad", 16, kInk));
    out.push_back(label({r.x + 52, r.y, r.w - 60, r.h}, "Sunny Side Diner - open late", 18, kInk, Text::Align::Left));
    return;
  }
  // A medium rectangle: a picture, a headline, a button.
  UiRect picture{r.x, r.y + r.h * 0.42f, r.w, r.h * 0.58f};
  out.push_back(fill(picture, cardColor(AdDisplay::Format::Interstitial)));
  out.push_back(label(picture, "Sunny Side Diner", 30, kWhite));
  UiRect badge{r.x + 8, r.y + r.h - 34, 36, 26};
  out.push_back(fill(badge, kBadge, 5));
  out.push_back(label(badge, "Ad", 16, kInk));
  out.push_back(label({r.x + 10, r.y + r.h * 0.22f, r.w - 20, r.h * 0.2f}, "Breakfast all day", 22, kInk));
  UiRect button{r.x + r.w * 0.5f - 70, r.y + 12, 140, 40};
  out.push_back(fill(button, kBadge, 12));
  out.push_back(label(button, "OPEN", 20, kInk));
}

}  // namespace engine
