// The ads the ad SDK has on screen (the engine's AdDisplay service), drawn over the game
// the way a phone's ad SDK puts its own views over the app: each banner at its anchor and size while the
// network says it is shown, and a full-screen card while an interstitial, rewarded or
// app-open ad is up (over everything, banners included).
//
// When the player answers the ads (the windowed game without a script, the network
// waiting for the user), the card is a real one: a tap on its close button closes the
// ad, a tap on its body clicks it, and a rewarded ad counts down before it pays: at zero
// it has been watched to the end (the network then grants and closes it); closed before
// that, it earns nothing. Otherwise (a script decides what the user does) the card and
// banners are only drawn. Either way a full-screen ad takes every tap while it is up, and
// a banner takes the taps that land on it, so the game underneath hears none of them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/ad_display.h"
#include "platform/engine.h"
#include "platform/gl/overlay_shape.h"

namespace engine {

class AdPresenter {
 public:
  static constexpr double kRewardSeconds = 5;

  // Where the card's parts are on a canvas of `canvas` units.
  struct CardLayout {
    UiRect card, close, action;
  };
  static CardLayout cardLayout(Vec2 canvas);
  // Where a banner of `size` (the network's units, drawn as canvas units) sits.
  static UiRect bannerRect(AdSize size, ScreenAnchor anchor, Vec2 canvas);

  explicit AdPresenter(bool playerAnswers = false) : playerAnswers_(playerAnswers) {}
  bool playerAnswers() const { return playerAnswers_; }

  // Follows the network (run before the frame's input and before drawing).
  void update(Engine& engine);
  // Whether a full-screen ad has come on screen since the last call: fingers on the
  // game should then be lifted.
  bool takeCameUp() { return std::exchange(cameUp_, false); }
  // A pointer going down or up at a canvas point. True when an ad took the press.
  bool down(Engine& engine, Vec2 at, Vec2 canvas);
  void up(Engine& engine, Vec2 at, Vec2 canvas);
  // Seconds left before a rewarded ad on screen pays; nothing when none is up.
  std::optional<double> rewardCountdown(Engine& engine) const;

  // What to draw over the widgets this frame, in canvas units.
  std::vector<OverlayShape> shapes(Engine& engine, Vec2 canvas) const;

 private:
  enum class Part { None, Close, Body };
  static Part partAt(Vec2 at, Vec2 canvas);
  void cardShapes(AdDisplay::Format format, std::optional<double> countdown, Vec2 canvas,
                  std::vector<OverlayShape>& out) const;
  static void bannerShapes(const AdDisplay::VisibleBanner& banner, Vec2 canvas, std::vector<OverlayShape>& out);

  bool playerAnswers_;
  std::optional<AdDisplay::Format> onScreen_;
  double shownAt_ = 0;
  bool answered_ = false;
  bool cameUp_ = false;  // the player (or the countdown) has acted on the ad on screen
  Part pressed_ = Part::None;
};

}  // namespace engine
