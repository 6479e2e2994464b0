// The parts of the screen that overlay cards keep clear of (Widget::keepClearOf): the
// large banner's corner. The ad manager shows that banner, a 300 x 250 medium rectangle
// at the top right (assets/ads.cfg, "bannerLargePosition"), while an overlay panel is
// open, so a card under it would lose its corner.
#pragma once

#include "platform/ui.h"

namespace scenes {

inline constexpr engine::ClearArea kLargeBannerArea{{1, 1}, {300, 250}};

}  // namespace scenes
