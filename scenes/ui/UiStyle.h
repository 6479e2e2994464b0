// The colours of every screen's widgets, in one table. Every button takes its plate and
// caption from the button styles (UiKit's Style: the plates below); the level mode's
// screens (vehicle store, level list, levels) and the game-play screen keep the colours
// of their cards, titles and texts under their own names here.
#pragma once

#include "platform/math.h"

namespace scenes::ui {

using engine::Color;

inline constexpr Color kWhite{1, 1, 1, 1};

// The menus.
inline constexpr Color kTaxiYellow{0.99f, 0.77f, 0.13f, 1};
inline constexpr Color kInk{0.1f, 0.09f, 0.13f, 1};      // captions on the yellow buttons
inline constexpr Color kCard{0.1f, 0.1f, 0.16f, 0.94f};  // panels' cards
inline constexpr Color kCardEdge{0.99f, 0.77f, 0.13f, 0.9f};
inline constexpr Color kSoft{0.78f, 0.8f, 0.88f, 1};            // secondary text
inline constexpr Color kDim{0, 0, 0, 0.6f};                     // behind an overlay's card
inline constexpr Color kShade{0, 0, 0, 0.45f};                  // behind the coin counter and the HUD's boxes
inline constexpr Color kLockCover{0.03f, 0.03f, 0.06f, 0.72f};  // over a garage slot not bought yet
inline constexpr Color kAdCover{0, 0, 0, 0.85f};                // behind a full-screen ad's caption
// The plates and captions of the button styles, on every screen.
inline constexpr Color kSecondaryPlate{0.23f, 0.25f, 0.36f, 1};
inline constexpr Color kGoPlate{0.18f, 0.7f, 0.35f, 1};
inline constexpr Color kDangerPlate{0.85f, 0.25f, 0.23f, 1};
inline constexpr Color kPlainPlate{0, 0, 0, 0.4f};
inline constexpr Color kLinkText{0.55f, 0.78f, 1, 1};

// The level mode.
inline constexpr Color kLevelGold{0.98f, 0.76f, 0.16f, 1};
inline constexpr Color kLevelGreen{0.35f, 0.78f, 0.36f, 1};
inline constexpr Color kLevelRed{0.88f, 0.3f, 0.26f, 1};
inline constexpr Color kLevelDim{0.02f, 0.03f, 0.06f, 0.62f};  // behind an overlay's card
inline constexpr Color kLevelCard{0.1f, 0.12f, 0.18f, 0.96f};
inline constexpr Color kLevelModePlate{0.1f, 0.1f, 0.16f, 0.9f};  // a mode's card on the mode list
inline constexpr Color kStorePlate{0.05f, 0.06f, 0.1f, 0.72f};    // the vehicle store's figures

// The game-play screen.
inline constexpr Color kPlayCard{0.12f, 0.13f, 0.16f, 0.94f};
inline constexpr Color kPlayDim{0, 0, 0, 0.55f};
inline constexpr Color kPlayYellow{0.98f, 0.78f, 0.16f, 1};
inline constexpr Color kPlayGrey{0.85f, 0.85f, 0.85f, 1};

}  // namespace scenes::ui
