// The simulated consent service (see simulated_consent_service.h).
//
// The status file holds one word ("obtained"). It is replaced whole: written to a
// temporary file beside it, flushed to disk, then renamed over the old one, so a crash
// leaves either the old status or the new one.
#include "platform/sim/simulated_consent_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/sim/command_words.h"
#include "platform/sim/simulated_consent_form.h"
#include "platform/small_file.h"

namespace engine {

namespace {

// Holds the consent status in memory and on disk, and turns requests, form loads and form answers
// into events on a timed queue. A request fixes its error when it is made, while handlers run
// later, from update(). An update has to succeed before a form can load. A loaded form comes back
// through showForm(), which fills onScreen_, and answerForm() empties it again. Status changes
// after construction go through setStatus(), which saves them, and script commands are parsed
// completely before they touch anything.
enum ErrorCode {
  kUpdateFailed = 1,
  kNetwork = 2,
  kNotUpdated = 3,
  kNoForm = 4,
  kFormLoadFailed = 5,
  kFormAlreadyShown = 6,
  kFormClosedWithError = 7,
  kAnotherFormOnScreen = 8,
};

// An empty handler is skipped, so callers need not test for one; the default error log of create()
// is empty.
template <class Fn, class... Args>
void raise(const Fn& handler, Args&&... args) {
  Fn copy = handler;  // the call may destroy the owner of the original
  if (copy) copy(std::forward<Args>(args)...);
}

// Compares with the same names saveStatus() writes, so reading and writing agree. A word that
// matches none gives nullopt, which loadStatus() reports.
std::optional<ConsentStatus> statusFromName(const std::string& name) {
  for (auto s : {ConsentStatus::Unknown, ConsentStatus::Required, ConsentStatus::NotRequired, ConsentStatus::Obtained})
    if (name == consentStatusName(s)) return s;
  return std::nullopt;
}

// Writes `text` to `file` so that a crash leaves the old file or the new one whole.
std::string writeWhole(const std::filesystem::path& file, const std::string& text) {
  std::error_code ec;
  // The error_code overloads return a message to the caller where the plain ones would throw.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return ec.message();
  std::filesystem::path temp = file;
  temp += ".tmp";
  // O_TRUNC lets a temporary file left by an earlier crash be reused.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  // A short write counts as a failure. The fsync has to come before the rename, or after a crash
  // the new name could stand for data that never reached the disk.
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  // Kept now because close() and remove() below may overwrite errno.
  int writeErrno = errno;
  ::close(fd);
  if (!written) {
    std::filesystem::remove(temp, ec);
    return std::strerror(writeErrno);
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // A second error code, since a successful remove() would clear `ec` and lose the reason the
    // rename failed.
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return ec.message();
  }
  // An empty string means success; saveStatus() tests for it.
  return {};
}

}  // namespace

std::shared_ptr<SimulatedConsentService> SimulatedConsentService::create(std::filesystem::path folder,
                                                                         ErrorLog errorLog) {
  // The constructor is private, so make_shared cannot call it. The object must be owned by a
  // shared_ptr for weak_from_this() in loadConsentForm() to give forms a usable reference.
  return std::shared_ptr<SimulatedConsentService>(new SimulatedConsentService(std::move(folder), std::move(errorLog)));
}

SimulatedConsentService::SimulatedConsentService(std::filesystem::path folder, ErrorLog errorLog)
    : folder_(std::move(folder)), errorLog_(std::move(errorLog)) {
  // May call the error log before create() has returned.
  loadStatus();
}

std::filesystem::path SimulatedConsentService::statusFile(const std::filesystem::path& folder) {
  return folder / "consent_status";
}

void SimulatedConsentService::setReachability(std::function<bool()> isReachable) {
  isReachable_ = std::move(isReachable);
}

void SimulatedConsentService::update(double now) { queue_.deliverDue(now); }

// ---- The stored status -------------------------------------------------------------

void SimulatedConsentService::loadStatus() {
  if (folder_.empty()) return;
  std::filesystem::path file = statusFile(folder_);
  // One word and a line end; a FIFO or device in its place is refused without waiting on it.
  constexpr std::size_t kLongestStatusFile = 64;
  std::string text, why;
  std::optional<ConsentStatus> status;
  switch (SmallFile::read(file, kLongestStatusFile, text, why)) {
    case SmallFile::Status::Missing: return;  // first launch
    case SmallFile::Status::Read: {
      std::istringstream in(text);
      std::string word;
      // Only the first word counts. An empty file yields none, leaves `status` unset and is
      // reported like an unknown word.
      if (in >> word) status = statusFromName(word);
      break;
    }
    case SmallFile::Status::Unreadable:
    case SmallFile::Status::Unopenable: break;
  }
  // status_ keeps its initial Unknown, and the bad file stays in place until the next save
  // replaces it.
  if (!status) {
    raise(errorLog_, "Consent status file " + file.string() + " is unreadable" + (why.empty() ? "" : " (" + why + ")") +
                         "; starting from unknown.");
    return;
  }
  status_ = *status;
}

void SimulatedConsentService::saveStatus() {
  if (folder_.empty()) return;
  std::filesystem::path file = statusFile(folder_);
  std::string problem = writeWhole(file, std::string(consentStatusName(status_)) + "\n");
  // A failed save is only logged: status_ keeps the new value for this run, though the next launch
  // may not find it.
  if (!problem.empty()) raise(errorLog_, "Could not save the consent status to " + file.string() + ": " + problem);
}

// status_ is set first because saveStatus() writes what it finds there.
void SimulatedConsentService::setStatus(ConsentStatus status) {
  status_ = status;
  saveStatus();
}

// ---- Update and form ---------------------------------------------------------------

void SimulatedConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                       ConsentUpdateHandler onComplete) {
  lastRequest_ = parameters;
  std::optional<ConsentError> error;
  // Decided at the time of the call, so a change of connection or configuration before the answer
  // is due does not alter it. Being offline wins over a configured failure.
  if (!reachable()) error = ConsentError{kNetwork, "Network error."};
  else if (!config_.updateSucceeds) error = ConsentError{kUpdateFailed, "Consent information could not be updated."};
  DebugGeography geography = parameters.debugSettings ? parameters.debugSettings->geography : DebugGeography::Disabled;
  queue_.schedule(config_.updateLatency, [this, error, geography, h = std::move(onComplete)] {
    // A failed update leaves status_ and updated_ alone, so an earlier success still counts.
    if (error) {
      raise(h, error);
      return;
    }
    // Read at delivery, so a status set while the request was waiting is respected. With geography
    // Disabled, Unknown becomes Required and NotRequired stays; with InsideConsentRegion,
    // NotRequired becomes Required too.
    ConsentStatus next = status_;
    if (status_ != ConsentStatus::Obtained) {
      // A debug geography decides; without one a first update asks for consent.
      if (geography == DebugGeography::OutsideConsentRegion) next = ConsentStatus::NotRequired;
      else if (geography == DebugGeography::InsideConsentRegion || status_ == ConsentStatus::Unknown)
        next = ConsentStatus::Required;
    }
    // Both are set before the handler runs, so it can load a form straight away. An unchanged
    // status is not written again.
    updated_ = true;
    if (next != status_) setStatus(next);
    raise(h, std::optional<ConsentError>());
  });
}

// LoadError still counts as available here; the failure shows only when the form is loaded.
bool SimulatedConsentService::isConsentFormAvailable() const { return updated_ && config_.form != FormOutcome::None; }

void SimulatedConsentService::loadConsentForm(FormLoadHandler onLoaded) {
  std::optional<ConsentError> error;
  // The first match wins: offline and without an update, the answer is kNotUpdated, not kNetwork.
  if (!updated_) error = ConsentError{kNotUpdated, "Consent information has not been updated."};
  else if (!reachable()) error = ConsentError{kNetwork, "Network error."};
  else if (config_.form == FormOutcome::None) error = ConsentError{kNoForm, "No consent form is available."};
  else if (config_.form == FormOutcome::LoadError)
    error = ConsentError{kFormLoadFailed, "The consent form could not be loaded."};
  queue_.schedule(config_.formLatency, [this, error, h = std::move(onLoaded)] {
    if (error) {
      raise(h, std::shared_ptr<ConsentForm>(), error);
      return;
    }
    // The form holds only a weak reference, so a form the game keeps does not keep the service
    // alive.
    raise(h, std::shared_ptr<ConsentForm>(std::make_shared<SimulatedConsentForm>(weak_from_this())),
          std::optional<ConsentError>());
  });
}

void SimulatedConsentService::showForm(bool firstShow, FormDismissedHandler onDismissed) {
  std::optional<ConsentError> error;
  if (!firstShow) error = ConsentError{kFormAlreadyShown, "The consent form has already been shown."};
  else if (onScreen_) error = ConsentError{kAnotherFormOnScreen, "Another consent form is on screen."};
  // A refused show leaves the form on screen untouched, and its error still goes through the
  // queue.
  if (error) {
    queue_.schedule(0, [error, h = std::move(onDismissed)] { raise(h, error); });
    return;
  }
  std::uint64_t serial = nextSerial_++;
  bool autoAnswer = config_.user != UserChoice::Wait;
  // autoAnswer is fixed when the form is shown; a later change of config_.user does not change it.
  onScreen_ = OnScreen{serial, std::move(onDismissed), autoAnswer};
  if (!autoAnswer) return;
  // Wait has already returned, so the last case can only be DismissError.
  Answer answer = config_.user == UserChoice::Consent   ? Answer::Consent
                  : config_.user == UserChoice::Dismiss ? Answer::Dismiss
                                                        : Answer::Error;
  queue_.schedule(0, [this, serial, answer] { answerForm(serial, answer); });
}

void SimulatedConsentService::answerForm(std::uint64_t serial, Answer answer) {
  // Drops an answer meant for an earlier form. If form 1 has its automatic answer queued and the
  // user also answers, the first closes it; should its handler show form 2, the second answer
  // still carries serial 1 and is ignored.
  if (!onScreen_ || onScreen_->serial != serial) return;
  FormDismissedHandler h = std::move(onScreen_->onDismissed);
  // Cleared before the handler runs, so the handler sees no form on screen and may show another.
  // The new status is stored before it too.
  onScreen_.reset();
  if (answer == Answer::Consent) setStatus(ConsentStatus::Obtained);
  std::optional<ConsentError> error;
  if (answer == Answer::Error) error = ConsentError{kFormClosedWithError, "The consent form closed with an error."};
  if (h) h(error);
}

bool SimulatedConsentService::userAnswer(Answer answer) {
  if (!onScreen_ || onScreen_->userActed) return false;
  // Refuses a second user answer before the first has been delivered.
  onScreen_->userActed = true;
  queue_.schedule(0, [this, serial = onScreen_->serial, answer] { answerForm(serial, answer); });
  return true;
}

bool SimulatedConsentService::userConsent() { return userAnswer(Answer::Consent); }
bool SimulatedConsentService::userDismiss() { return userAnswer(Answer::Dismiss); }

// ---- Script commands ---------------------------------------------------------------

nlohmann::json SimulatedConsentService::state() const {
  return {{"ok", true},
          {"status", consentStatusName(status_)},
          {"updated", updated_},
          {"formAvailable", isConsentFormAvailable()},
          {"formOnScreen", formOnScreen()}};
}

std::optional<SimulatedConsentService::Change> SimulatedConsentService::parse(const Config& current,
                                                                              const std::vector<std::string>& words,
                                                                              std::string& error) {
  CommandWords w(words);
  if (w.take() != "consent") {
    error = "not a consent command";
    return std::nullopt;
  }
  Change change;
  // Edits go to a copy, so a command that fails halfway leaves the live configuration as it was.
  change.config = current;
  if (w.atEnd()) {
    change.query = true;
    return change;
  }
  Config& c = change.config;
  const std::string verb = w.take();
  auto fail = [&](const std::string& message) -> std::optional<Change> {
    error = "consent " + verb + ": " + message;
    return std::nullopt;
  };
  // With no word left the latency keeps its value: `consent update ok 2` sets 2 seconds, `consent
  // update ok` changes none. False means a word was there but was refused.
  auto optionalSeconds = [&](double& out) {
    if (w.atEnd()) return true;
    if (auto s = w.takeSeconds()) {
      out = *s;
      return true;
    }
    return false;
  };
  const std::string kSeconds = "expected a number of seconds from 0 to 3600, got \"";

  if (verb == "status") {
    auto s = w.takeOneOf({"unknown", "required", "not-required", "obtained"});
    if (!s) return fail(CommandWords::expected({"unknown", "required", "not-required", "obtained"}));
    change.status = static_cast<ConsentStatus>(*s);  // the words are in the enum's order
  } else if (verb == "update") {
    auto outcome = w.takeOneOf({"ok", "error"});
    if (!outcome) return fail(CommandWords::expected({"ok", "error"}));
    c.updateSucceeds = *outcome == 0;
    if (!optionalSeconds(c.updateLatency)) return fail(kSeconds + w.peek() + "\"");
  } else if (verb == "form") {
    auto outcome = w.takeOneOf({"available", "none", "load-error"});
    if (!outcome) return fail(CommandWords::expected({"available", "none", "load-error"}));
    // "load-error" is index 2, FormOutcome::LoadError; reordering the enum means reordering the
    // words.
    c.form = static_cast<FormOutcome>(*outcome);  // in the enum's order
    if (!optionalSeconds(c.formLatency)) return fail(kSeconds + w.peek() + "\"");
  } else if (verb == "user") {
    auto choice = w.takeOneOf({"consent", "dismiss", "dismiss-error", "wait"});
    if (!choice) return fail(CommandWords::expected({"consent", "dismiss", "dismiss-error", "wait"}));
    c.user = static_cast<UserChoice>(*choice);  // in the enum's order, as are the answers
    // "dismiss-error" is index 2 in both enums, UserChoice::DismissError and Answer::Error. "wait"
    // is index 3 and has no Answer, hence the test.
    if (c.user != UserChoice::Wait) change.answerWaiting = static_cast<Answer>(*choice);
  } else {
    error = "consent: unknown command \"" + verb + "\" (" +
            CommandWords::expected({"status", "update", "form", "user"}) + ")";
    return std::nullopt;
  }
  if (!w.atEnd()) return fail("unexpected word \"" + w.peek() + "\"");
  return change;
}

// Uses the same parse() as command(), so both accept and refuse the same words.
std::optional<std::string> SimulatedConsentService::check(const std::vector<std::string>& words) const {
  std::string error;
  if (parse(config_, words, error)) return std::nullopt;
  return error;
}

nlohmann::json SimulatedConsentService::command(const std::vector<std::string>& words) {
  std::string error;
  std::optional<Change> change = parse(config_, words, error);
  if (!change) return CommandWords::failure(error);
  if (change->query) return state();
  config_ = change->config;
  if (change->status) setStatus(*change->status);
  // Only a form shown under Wait is answered here; an automatic one already has its answer queued.
  // After `consent user wait` and a show, `consent user dismiss` closes that form at the next
  // update and also sets the choice for later ones.
  if (change->answerWaiting && onScreen_ && !onScreen_->autoAnswer) userAnswer(*change->answerWaiting);
  return CommandWords::ok();
}

}  // namespace engine
