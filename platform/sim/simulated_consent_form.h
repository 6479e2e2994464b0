// A consent form handed out by the simulated consent service. It remembers whether it
// has been shown (a form is shown once); the service puts it on screen and answers.
#pragma once

#include <memory>

#include "platform/consent_sdk.h"

namespace engine {

class SimulatedConsentService;

class SimulatedConsentForm final : public ConsentForm {
 public:
  explicit SimulatedConsentForm(std::weak_ptr<SimulatedConsentService> service) : service_(std::move(service)) {}
  void show(FormDismissedHandler onDismissed) override;

 private:
  std::weak_ptr<SimulatedConsentService> service_;
  bool used_ = false;
};

}  // namespace engine
