// Rewarded ads: a fresh ad is loaded for each request and shown at once behind the
// ad-break overlay; only a reward earned by watching to the end grants anything, and
// what it grants is read from "RewardedVideoType" at that moment. Every failure ends
// the flow with no reward and no continuation.
#include <utility>

#include "ads/AdDispatchTables.h"
#include "ads/MyAdmobAds_Manager.h"
#include "platform/engine.h"
#include "platform/number_text.h"
#include "state/StoreKeys.h"

namespace {

// The shortest text that reads back as the same number ("1", "2.5").
std::string numberText(double v) { return engine::shortestText(v); }

}  // namespace

void MyAdmobAds_Manager::RequestRewardedVideo() {
  if (!IsInternetConnection()) return;  // offline: nothing at all, not even a log line
  if (_rewardedAd) RewardBasedDestroyAd();
  info("Loading rewarded ad.");
  sdk()->loadRewardedAd(rewardedVideoID, engine::AdRequest{},
                        [self = engine::Ref<MyAdmobAds_Manager>(*this)](std::shared_ptr<engine::RewardedAd> ad,
                                                                        std::optional<engine::AdError> err) {
                          if (auto* m = self.get()) m->OnRewardedLoaded(std::move(ad), std::move(err));
                        });
}

void MyAdmobAds_Manager::OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> err) {
  if (err) {
    error("Rewarded ad failed to load an ad with error : " + err->text());
    return;
  }
  if (!ad) {
    error("Unexpected error: Rewarded load event fired with null ad and null error.");
    return;
  }
  info("Rewarded ad loaded with response : " + responseText(ad->responseInfo()));
  _rewardedAd = ad;
  listenToFullScreenAd(*ad, "Rewarded ad", &MyAdmobAds_Manager::RewardedOver);
  ShowRewardBasedVideo();
}

void MyAdmobAds_Manager::ShowRewardBasedVideo() {
  if (!IsInternetConnection()) return;
  if (!_rewardedAd || !_rewardedAd->canShowAd()) {
    error("Rewarded ad is not ready yet.");
    return;
  }
  AdBreakEnable();
  info("Showing rewarded ad.");
  invoke("Rewarded_admob", kAdBreakSeconds);
}

void MyAdmobAds_Manager::Rewarded_admob() {
  if (!_rewardedAd) {
    // A newer request let this ad go during the pause: its overlay must not stay.
    RewardedOver();
    return;
  }
  adShown(*_rewardedAd, &MyAdmobAds_Manager::RewardedOver);
  _rewardedAd->show([self = engine::Ref<MyAdmobAds_Manager>(*this)](const engine::Reward& reward) {
    if (auto* m = self.get()) m->OnRewardEarned(reward);
  });
}

void MyAdmobAds_Manager::OnRewardEarned(const engine::Reward& reward) {
  GiveReward();  // the game's own reward, whatever the network reports
  info("Rewarded ad granted a reward: " + numberText(reward.amount) + " " + reward.type);
}

void MyAdmobAds_Manager::RewardedOver() { AdBreakDisable(); }

void MyAdmobAds_Manager::RewardBasedDestroyAd() {
  if (!_rewardedAd) return;
  info("Destroying rewarded ad.");
  destroyFullScreenAd(std::exchange(_rewardedAd, nullptr));
}

void MyAdmobAds_Manager::GiveReward() { rewardKinds().run(object().engine().prefs().getInt(keys::RewardedVideoType)); }
