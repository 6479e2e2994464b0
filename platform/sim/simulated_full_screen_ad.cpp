// A full-screen ad of the simulated network: every operation is passed on to the network
// by number, and does nothing once the network is gone.
#include "platform/sim/simulated_full_screen_ad.h"

#include "platform/sim/simulated_ad_network.h"

namespace engine {

template <class Format>
SimulatedFullScreenAd<Format>::~SimulatedFullScreenAd() {
  if (auto n = network_.lock()) n->forgetAd(id_);
}

template <class Format>
bool SimulatedFullScreenAd<Format>::canShowAd() const {
  auto n = network_.lock();
  return n && n->adCanShow(id_);
}

template <class Format>
void SimulatedFullScreenAd<Format>::destroy() {
  if (auto n = network_.lock()) n->destroyAd(id_);
}

template <class Format>
std::optional<ResponseInfo> SimulatedFullScreenAd<Format>::responseInfo() const {
  auto n = network_.lock();
  return n ? n->adResponseInfo(id_) : std::nullopt;
}

template <class Format>
void SimulatedFullScreenAd<Format>::present(RewardHandler onEarned) {
  if (auto n = network_.lock()) n->showAd(id_, std::move(onEarned));
}

template class SimulatedFullScreenAd<InterstitialAd>;
template class SimulatedFullScreenAd<RewardedAd>;
template class SimulatedFullScreenAd<AppOpenAd>;

}  // namespace engine
