// A banner view of the simulated network: every operation is passed on to the network
// by number, and does nothing once the network is gone.
#include "platform/sim/simulated_banner_view.h"

#include "platform/sim/simulated_ad_network.h"

namespace engine {

SimulatedBannerView::~SimulatedBannerView() {
  if (auto n = network_.lock()) n->forgetBanner(id_);
}

void SimulatedBannerView::loadAd(const AdRequest&) {
  if (auto n = network_.lock()) n->loadBanner(id_);
}

void SimulatedBannerView::show() {
  if (auto n = network_.lock()) n->setBannerVisible(id_, true);
}

void SimulatedBannerView::hide() {
  if (auto n = network_.lock()) n->setBannerVisible(id_, false);
}

void SimulatedBannerView::destroy() {
  if (auto n = network_.lock()) n->destroyBanner(id_);
}

std::optional<ResponseInfo> SimulatedBannerView::responseInfo() const {
  auto n = network_.lock();
  return n ? n->bannerResponseInfo(id_) : std::nullopt;
}

}  // namespace engine
