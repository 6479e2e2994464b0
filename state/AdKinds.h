// The kinds of advertisement a screen asks for. Before a request the screen writes the
// kind's number into the store ("InterstialAdType" or "RewardedVideoType"); when the ad
// is over the ad manager reads it back and runs that kind's step (ads/AdDispatchTables.cpp).
// The numbers are stored, so they never change.
#pragma once

// What continues after an interstitial.
enum class InterstitialKind : int {
  MainMenuExit = 0,     // the main menu's exit panel
  ModeStart = 1,        // the mode screen starts the chosen mode
  Pause = 2,            // the game-play pause panel (every second pause)
  GameOver = 3,         // the game-play fail panel
  MissionComplete = 4,  // the game-play trip-complete panel
};

// What a rewarded ad watched to the end grants.
enum class RewardKind : int {
  MainMenuFreeCoins = 0,  // 500 coins, then the main menu's offer closes
  ExtraTime = 1,          // the run goes on with 1:30 on the countdown
  ExtraFuel = 2,          // the run goes on with a full tank
  ModeStart = 3,          // the mode screen starts the chosen mode
  GamePlayFreeCoins = 4,  // 500 coins, then the game-play offer closes
  GarageFreeCoins = 5,    // 500 coins, then the garage's offer closes
};

constexpr int stored(InterstitialKind k) { return static_cast<int>(k); }
constexpr int stored(RewardKind k) { return static_cast<int>(k); }

// Writes the kind under its key (the ad manager reads it back when the ad is over).
void storeKind(InterstitialKind k);
void storeKind(RewardKind k);
