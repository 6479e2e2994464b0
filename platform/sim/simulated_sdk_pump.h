// Plugs the simulated SDKs into the engine: every frame, before the game's scripts run,
// their due answers and events are delivered with the engine's unscaled clock, and
// both read the engine's internet reachability. addSimulatedSdks() plugs them in.
#pragma once

#include <memory>

#include "platform/engine.h"

namespace engine {

class SimulatedAdNetwork;
class SimulatedConsentService;

class SimulatedSdkPump final : public Subsystem {
 public:
  SimulatedSdkPump(Engine& engine, std::shared_ptr<SimulatedAdNetwork> ads,
                   std::shared_ptr<SimulatedConsentService> consent);
  ~SimulatedSdkPump() override;

  void beforeFrame(Engine& engine) override;

  SimulatedAdNetwork& ads() { return *ads_; }
  SimulatedConsentService& consent() { return *consent_; }

 private:
  std::shared_ptr<SimulatedAdNetwork> ads_;
  std::shared_ptr<SimulatedConsentService> consent_;
};

// Adds the pump of `ads` and `consent` to `engine` and registers them as its services:
// the ad SDK, the ads on screen and the consent SDK.
SimulatedSdkPump& addSimulatedSdks(Engine& engine, std::shared_ptr<SimulatedAdNetwork> ads,
                                   std::shared_ptr<SimulatedConsentService> consent);

}  // namespace engine
