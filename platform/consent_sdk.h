// The user-consent SDK as the consent screen uses it: the consent status the SDK keeps
// between launches, an update of the consent information, and the consent form.
//
// An interface: the game never knows whether a real service or the simulation
// (platform/sim) answers. Handlers always run later, on the main thread, never inside
// the call that asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

inline const char* consentStatusName(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Required: return "required";
    case ConsentStatus::NotRequired: return "not-required";
    case ConsentStatus::Obtained: return "obtained";
    case ConsentStatus::Unknown: break;
  }
  return "unknown";
}

struct ConsentError {
  int code = 0;
  std::string message;
};

// Testing aids: pretend the device is inside or outside a region that asks for consent.
enum class DebugGeography { Disabled, InsideConsentRegion, OutsideConsentRegion };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

// Receives an error, or nothing on success.
using ConsentUpdateHandler = std::function<void(std::optional<ConsentError>)>;
using FormDismissedHandler = std::function<void(std::optional<ConsentError>)>;

// A loaded consent form. It can be shown once; show it again and the dismissal handler
// gets an error.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void show(FormDismissedHandler onDismissed) = 0;
};

// Receives the form, or an error.
using FormLoadHandler = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual ConsentStatus consentStatus() const = 0;
  virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                        ConsentUpdateHandler onComplete) = 0;
  // Known after a successful update.
  virtual bool isConsentFormAvailable() const = 0;
  virtual void loadConsentForm(FormLoadHandler onLoaded) = 0;
};

// The consent SDK this engine runs with (the service the application registered), or
// nullptr when it has none.
inline ConsentSdk* consentSdk(Engine& engine) { return engine.service<ConsentSdk>(); }

}  // namespace engine
