// An interstitial, rewarded or app-open ad handed out by the simulated network. It only
// carries its number: the network keeps its state and raises its events, and forgets it
// when the game lets the last reference go.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ads_sdk.h"

namespace engine {

class SimulatedAdNetwork;

template <class Format>
class SimulatedFullScreenAd final : public Format {
 public:
  SimulatedFullScreenAd(std::weak_ptr<SimulatedAdNetwork> network, std::uint64_t id)
      : network_(std::move(network)), id_(id) {}
  ~SimulatedFullScreenAd() override;
  SimulatedFullScreenAd(const SimulatedFullScreenAd&) = delete;
  SimulatedFullScreenAd& operator=(const SimulatedFullScreenAd&) = delete;

  bool canShowAd() const override;
  void destroy() override;
  std::optional<ResponseInfo> responseInfo() const override;

 private:
  void present(RewardHandler onEarned) override;

  std::weak_ptr<SimulatedAdNetwork> network_;
  std::uint64_t id_;
};

extern template class SimulatedFullScreenAd<InterstitialAd>;
extern template class SimulatedFullScreenAd<RewardedAd>;
extern template class SimulatedFullScreenAd<AppOpenAd>;

}  // namespace engine
