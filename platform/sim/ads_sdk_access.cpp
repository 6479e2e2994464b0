// The engine's advertising SDK is the simulated network that its pump delivers.
#include "platform/ads_sdk.h"

#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_sdk_pump.h"

namespace engine {

AdsSdk* adsSdk(Engine& engine) {
  auto* pump = engine.subsystem<SimulatedSdkPump>();
  return pump ? &pump->ads() : nullptr;
}

}  // namespace engine
