// A simulated user-consent service behind the ConsentSdk interface, so that every path of
// the consent screen (consent already given, an update error, no form, a form the user
// dismisses) can be played and tested without a real service.
//
// Like a real one it keeps the consent status between launches (a small file in the
// folder it is given) and answers later, from update(), which the engine calls once per
// frame on the main thread; nothing is answered inside the call that asked.
//
// After a successful update a status that is still unknown becomes required (the
// simulated user lives where consent is asked for), unless debug settings place the
// device inside or outside such a region; an obtained status is kept.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/consent_sdk.h"
#include "platform/sim/pending_events.h"

namespace engine {

class SimulatedConsentForm;

class SimulatedConsentService final : public ConsentSdk, public std::enable_shared_from_this<SimulatedConsentService> {
 public:
  enum class FormOutcome { Available, None, LoadError };
  enum class UserChoice { Consent, Dismiss, DismissError, Wait };  // Wait: until userConsent()/userDismiss()

  struct Config {
    bool updateSucceeds = true;
    double updateLatency = 0.5;
    FormOutcome form = FormOutcome::Available;
    double formLatency = 0.5;
    UserChoice user = UserChoice::Consent;
    friend bool operator==(const Config&, const Config&) = default;
  };
  using ErrorLog = std::function<void(const std::string&)>;

  // Keeps its status in `folder` (created if missing); an empty path keeps it in memory.
  static std::shared_ptr<SimulatedConsentService> create(std::filesystem::path folder, ErrorLog errorLog = {});
  SimulatedConsentService(const SimulatedConsentService&) = delete;
  SimulatedConsentService& operator=(const SimulatedConsentService&) = delete;

  Config& config() { return config_; }
  const Config& config() const { return config_; }
  // Offline, updates and form loads fail with "Network error.".
  void setReachability(std::function<bool()> isReachable);

  // Delivers the answers due at `now` (the engine's unscaled clock).
  void update(double now);
  std::size_t pendingEvents() const { return queue_.size(); }

  // The status as a launch finds it; written to the folder at once.
  void setStatus(ConsentStatus status);
  bool updated() const { return updated_; }
  bool formOnScreen() const { return onScreen_.has_value(); }
  const std::optional<ConsentRequestParameters>& lastRequest() const { return lastRequest_; }
  static std::filesystem::path statusFile(const std::filesystem::path& folder);

  // The user in front of the form on screen. False when there is none or the user has
  // already answered it. The effect comes at the next update.
  bool userConsent();
  bool userDismiss();

  // {"ok":true,"status":S,"updated":B,"formAvailable":B,"formOnScreen":B}
  nlohmann::json state() const;
  // Runs a script command, words[0] being "consent": `consent` alone answers state().
  // Bad words change nothing and answer {"ok":false,"error":"..."}.
  nlohmann::json command(const std::vector<std::string>& words);
  std::optional<std::string> check(const std::vector<std::string>& words) const;

  // ---- ConsentSdk ----
  ConsentStatus consentStatus() const override { return status_; }
  void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentUpdateHandler onComplete) override;
  bool isConsentFormAvailable() const override;
  void loadConsentForm(FormLoadHandler onLoaded) override;

 private:
  friend class SimulatedConsentForm;
  enum class Answer { Consent, Dismiss, Error };
  struct OnScreen {
    std::uint64_t serial;
    FormDismissedHandler onDismissed;
    bool autoAnswer;
    bool userActed = false;
  };
  struct Change {
    Config config;
    bool query = false;
    std::optional<ConsentStatus> status;
    std::optional<Answer> answerWaiting;
  };

  SimulatedConsentService(std::filesystem::path folder, ErrorLog errorLog);
  bool reachable() const { return !isReachable_ || isReachable_(); }
  void loadStatus();
  void saveStatus();
  void showForm(bool firstShow, FormDismissedHandler onDismissed);
  void answerForm(std::uint64_t serial, Answer answer);
  bool userAnswer(Answer answer);
  static std::optional<Change> parse(const Config& current, const std::vector<std::string>& words, std::string& error);

  std::filesystem::path folder_;
  ErrorLog errorLog_;
  Config config_;
  std::function<bool()> isReachable_;
  PendingEvents queue_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool updated_ = false;
  std::optional<ConsentRequestParameters> lastRequest_;
  std::optional<OnScreen> onScreen_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
