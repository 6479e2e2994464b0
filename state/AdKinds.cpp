// Written at once, read when the ad is over: the last kind written before then wins.
#include "state/AdKinds.h"

#include "platform/engine.h"
#include "state/StoreKeys.h"

void storeKind(InterstitialKind k) { engine::prefs().setInt(keys::InterstialAdType, stored(k)); }
void storeKind(RewardKind k) { engine::prefs().setInt(keys::RewardedVideoType, stored(k)); }
