// A banner view handed out by the simulated network. It only carries its number: the
// network keeps its state (ad, visibility) and raises its events, and forgets it when
// the game lets the last reference go.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ads_sdk.h"

namespace engine {

class SimulatedAdNetwork;

class SimulatedBannerView final : public BannerView {
 public:
  SimulatedBannerView(std::weak_ptr<SimulatedAdNetwork> network, std::uint64_t id)
      : network_(std::move(network)), id_(id) {}
  ~SimulatedBannerView() override;
  SimulatedBannerView(const SimulatedBannerView&) = delete;
  SimulatedBannerView& operator=(const SimulatedBannerView&) = delete;

  void loadAd(const AdRequest& request) override;
  void show() override;
  void hide() override;
  void destroy() override;
  std::optional<ResponseInfo> responseInfo() const override;

 private:
  std::weak_ptr<SimulatedAdNetwork> network_;
  std::uint64_t id_;
};

}  // namespace engine
