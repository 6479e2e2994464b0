// What the advertising SDK has on screen, and the user's answers to it: the window draws
// the ads over the game through this, whichever network serves them. The application
// registers it with the engine as a service, next to the SDK itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"

namespace engine {

class AdDisplay {
 public:
  enum class Format { Interstitial, Rewarded, AppOpen };
  // A banner view on screen with an ad.
  struct VisibleBanner {
    std::string label;
    AdSize size;
    ScreenAnchor anchor;
  };

  virtual ~AdDisplay() = default;

  // The full-screen ad on screen, if any.
  virtual std::optional<Format> fullScreenOnScreen() const = 0;
  // The banner views on screen with an ad, in creation order.
  virtual std::vector<VisibleBanner> visibleBanners() const = 0;

  // The user in front of the full-screen ad on screen. False when there is none, or the
  // user has already acted on it. The effect comes later, never inside the call.
  virtual bool userWatchedToEnd() = 0;
  virtual bool userClose() = 0;
  virtual bool userClick() = 0;
};

// What the ads of this engine have on screen, or nullptr when it runs without ads.
inline AdDisplay* adDisplay(Engine& engine) { return engine.service<AdDisplay>(); }

}  // namespace engine
