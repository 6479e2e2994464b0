// The one place where the interstitial kinds ("InterstialAdType") and the reward kinds
// ("RewardedVideoType") are defined, with what follows each kind's ad.
#pragma once

#include "ads/AdKindTable.h"

// Coins granted by each free-coins reward.
inline constexpr int kFreeCoinsReward = 500;

// After an interstitial (run by MyAdmobAds_Manager::GiveInterstialAds).
AdKindTable& interstitialKinds();
// After a rewarded ad watched to the end (run by MyAdmobAds_Manager::GiveReward).
AdKindTable& rewardKinds();
