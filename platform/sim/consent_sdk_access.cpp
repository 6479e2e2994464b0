// The engine's consent SDK is the simulated consent service that its pump delivers.
#include "platform/consent_sdk.h"

#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"

namespace engine {

ConsentSdk* consentSdk(Engine& engine) {
  auto* pump = engine.subsystem<SimulatedSdkPump>();
  return pump ? &pump->consent() : nullptr;
}

}  // namespace engine
