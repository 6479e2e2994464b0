// A consent form of the simulated service (see simulated_consent_form.h).
#include "platform/sim/simulated_consent_form.h"

#include "platform/sim/simulated_consent_service.h"

namespace engine {

void SimulatedConsentForm::show(FormDismissedHandler onDismissed) {
  auto service = service_.lock();
  if (!service) return;
  bool firstShow = !used_;
  used_ = true;
  service->showForm(firstShow, std::move(onDismissed));
}

}  // namespace engine
