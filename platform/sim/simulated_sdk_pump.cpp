// The engine's hook for the simulated SDKs (see simulated_sdk_pump.h).
#include "platform/sim/simulated_sdk_pump.h"

#include "platform/ad_display.h"
#include "platform/ads_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"

namespace engine {

// Connects the simulated ad network and consent service to an engine. Before each frame it hands
// both the engine's unscaled time, which makes their queued answers come due, and while it lives
// both ask the engine whether the device is online.
SimulatedSdkPump::SimulatedSdkPump(Engine& engine, std::shared_ptr<SimulatedAdNetwork> ads,
                                   std::shared_ptr<SimulatedConsentService> consent)
    : ads_(std::move(ads)), consent_(std::move(consent)) {
  // The engine owns this pump, so it outlives both callbacks; the destructor removes them.
  auto online = [&engine] { return engine.system().online(); };
  ads_->setReachability(online);
  consent_->setReachability(online);
}

SimulatedSdkPump::~SimulatedSdkPump() {
  ads_->setReachability({});
  consent_->setReachability({});
}

void SimulatedSdkPump::beforeFrame(Engine& engine) {
  double now = engine.clock().unscaledTime;
  ads_->update(now);
  consent_->update(now);
}

SimulatedSdkPump& addSimulatedSdks(Engine& engine, std::shared_ptr<SimulatedAdNetwork> ads,
                                   std::shared_ptr<SimulatedConsentService> consent) {
  // Registered before the pump is made, because the pointers are moved into it below.
  engine.addService<AdsSdk>(ads);
  engine.addService<AdDisplay>(ads);
  engine.addService<ConsentSdk>(consent);
  auto pump = std::make_unique<SimulatedSdkPump>(engine, std::move(ads), std::move(consent));
  // Taken before the move; handing over the unique_ptr does not relocate the pump, so the
  // reference stays valid while the engine keeps it.
  SimulatedSdkPump& added = *pump;
  engine.addSubsystem(std::move(pump));
  return added;
}

}  // namespace engine
