// The simulated consent service keeps its status between launches, answers later and
// only from update(), and plays every outcome of the update, the form and the user.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sim/simulated_consent_service.h"

using namespace engine;

namespace {

// Words are cut at whitespace only: quotes have no meaning here, and an empty line gives an empty
// vector.
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class SimulatedConsentTest : public ::testing::Test {
 protected:
  std::filesystem::path folder;
  std::vector<std::string> errors;
  // The lambda given to setReachability() reads this on each call, so flipping it also reaches
  // services that are already launched.
  bool online = true;
  // Simulated seconds, shared by all launches of a test. Only advance() moves it, so nothing here
  // depends on real time.
  double clock = 0;
  std::shared_ptr<SimulatedConsentService> consent;

  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // status file.
    folder =
        std::filesystem::path(::testing::TempDir()) / ("consent_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died before TearDown() could have left a status here
    // that would change the first launch.
    std::filesystem::remove_all(folder);
    consent = launch();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A new launch of the app on the same data folder.
  std::shared_ptr<SimulatedConsentService> launch() {
    // Errors from every launch land in the same vector, so a test that launches more than once
    // counts them all unless it clears the vector in between. The callback captures the fixture,
    // which therefore has to outlive the service.
    auto c = SimulatedConsentService::create(folder, [this](const std::string& e) { errors.push_back(e); });
    c->setReachability([this] { return online; });
    c->update(clock);
    return c;
  }

  // Steps of 10 ms, as frames would come, rather than one jump. Adding 0.5 rounds to the nearest
  // step, so 0.51 gives 51 updates even if the product falls just under 51. Only the service in
  // `consent` is updated; one held in another variable gets no time from here.
  void advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) consent->update(clock += 0.01);
  }

  // The answer must be exactly {"ok": true}, with no further field. A failed ASSERT leaves only
  // this helper, so the test itself goes on after it.
  void set(const std::string& line) {
    ASSERT_EQ(consent->command(split(line)), nlohmann::json({{"ok", true}})) << line;
  }

  // Runs an update and answers its error text ("" for success, "unanswered" for none yet).
  std::string updateInfo(ConsentRequestParameters p = {}) {
    // The callback shares ownership of the text, so an answer that comes after this helper has
    // returned still writes to live memory.
    auto answer = std::make_shared<std::string>("unanswered");
    consent->requestConsentInfoUpdate(p, [answer](std::optional<ConsentError> e) { *answer = e ? e->message : ""; });
    EXPECT_EQ(*answer, "unanswered") << "answered inside the call";
    // One step past half a second. With a longer delay set, such as "ok 2", the caller would get
    // "unanswered" back.
    advance(0.51);
    return *answer;
  }

  std::shared_ptr<ConsentForm> loadForm(std::string* error = nullptr) {
    // Counting the calls catches an answer that is given twice, which the form and the text alone
    // would not show.
    struct Answer {
      int calls = 0;
      std::shared_ptr<ConsentForm> form;
      std::string error;
    };
    auto answer = std::make_shared<Answer>();
    consent->loadConsentForm([answer](std::shared_ptr<ConsentForm> f, std::optional<ConsentError> e) {
      ++answer->calls;
      answer->form = std::move(f);
      answer->error = e ? e->message : "";
    });
    EXPECT_EQ(answer->calls, 0);
    advance(0.51);
    EXPECT_EQ(answer->calls, 1);
    // Written on success too, as "", so a caller that reuses one string does not see the error of
    // an earlier load.
    if (error) *error = answer->error;
    return answer->form;
  }

  // Shows the form and answers the dismissal's error text ("" for none).
  std::string showForm(ConsentForm& form) {
    auto answer = std::make_shared<std::string>("unanswered");
    form.show([answer](std::optional<ConsentError> e) { *answer = e ? e->message : ""; });
    EXPECT_EQ(*answer, "unanswered");
    // A single step is enough for an answer that is ready at the next update. With "consent user
    // wait" this helper would return "unanswered".
    advance(0.01);
    return *answer;
  }
};

TEST_F(SimulatedConsentTest, TheStatusIsKeptBetweenLaunchesOnTheSameFolder) {
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
  EXPECT_EQ(updateInfo(), "");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required);
  ASSERT_TRUE(consent->isConsentFormAvailable());
  auto form = loadForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(showForm(*form), "");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Obtained);

  // The first service is still alive here, so the new one can have learned the status only from
  // the folder.
  auto next = launch();
  EXPECT_EQ(next->consentStatus(), ConsentStatus::Obtained);
  EXPECT_FALSE(next->updated()) << "an update belongs to one launch";
  // Spoken to directly, because set() talks to `consent`, which is still the first launch.
  next->command(split("consent status not-required"));
  EXPECT_EQ(launch()->consentStatus(), ConsentStatus::NotRequired);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SimulatedConsentTest, AnUpdateSettlesTheStatusOrFails) {
  set("consent status obtained");
  EXPECT_EQ(updateInfo(), "");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Obtained) << "consent given stays given";

  set("consent status unknown");
  // Starting from unknown, the region in the request decides: the default request led to Required
  // in the test above, this one leads to NotRequired.
  ConsentRequestParameters outside;
  outside.debugSettings = ConsentDebugSettings{DebugGeography::OutsideConsentRegion, {}};
  EXPECT_EQ(updateInfo(outside), "");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::NotRequired);
  EXPECT_FALSE(consent->lastRequest()->tagForUnderAgeOfConsent);

  set("consent status unknown");
  // The old service has already had successful updates, which would make a form available. A new
  // launch has none, so the failed update below can be seen to leave no form. The status was set
  // to unknown before launching, so that is what the new service reads.
  auto failing = launch();
  // set(), updateInfo() and advance() all work on `consent`, so the new launch has to take its
  // place.
  consent = failing;
  set("consent update error");
  EXPECT_EQ(updateInfo(), "Consent information could not be updated.");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(consent->isConsentFormAvailable());
  set("consent update ok 2");
  // Being offline outweighs the scripted "ok", but the answer still takes the 2 seconds that were
  // set.
  online = false;
  std::string answer = "unanswered";
  consent->requestConsentInfoUpdate({}, [&](std::optional<ConsentError> e) { answer = e ? e->message : ""; });
  // The two waits enclose the 2 second mark: 199 steps end at 1.99 with no answer, and 2 more end
  // at 2.01 with it. Stopping exactly at 2.00 would depend on how the sum of many 0.01 steps
  // rounds.
  advance(1.99);
  EXPECT_EQ(answer, "unanswered");
  advance(0.02);
  EXPECT_EQ(answer, "Network error.");
}

TEST_F(SimulatedConsentTest, EachFormOutcome) {
  std::string error;
  // No update has been made in this launch, so the load is answered with an error and a null form.
  EXPECT_FALSE(loadForm(&error));
  EXPECT_EQ(error, "Consent information has not been updated.");
  updateInfo();

  set("consent form none");
  // The setting counts at once, without another update.
  EXPECT_FALSE(consent->isConsentFormAvailable());
  EXPECT_FALSE(loadForm(&error));
  EXPECT_EQ(error, "No consent form is available.");

  set("consent form load-error");
  // A form that will fail to load still counts as available; the failure shows only in the answer
  // to the load.
  EXPECT_TRUE(consent->isConsentFormAvailable());
  EXPECT_FALSE(loadForm(&error));
  EXPECT_EQ(error, "The consent form could not be loaded.");

  set("consent form available");
  EXPECT_TRUE(loadForm(&error));
  EXPECT_EQ(error, "");
}

TEST_F(SimulatedConsentTest, EachUserAnswerToTheForm) {
  updateInfo();
  set("consent user dismiss");
  auto form = loadForm();
  EXPECT_EQ(showForm(*form), "");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required);
  // A form can be shown once. Dismissing it does not make it usable again, so each later case
  // loads a new one.
  EXPECT_EQ(showForm(*form), "The consent form has already been shown.");

  set("consent user dismiss-error");
  EXPECT_EQ(showForm(*loadForm()), "The consent form closed with an error.");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required);

  set("consent user wait");
  auto waiting = loadForm();
  std::string answer = "unanswered";
  waiting->show([&](std::optional<ConsentError> e) { answer = e ? e->message : ""; });
  // 3000 updates without an answer: in this mode the form stays up until the test plays the user.
  advance(30);
  EXPECT_EQ(answer, "unanswered");
  EXPECT_EQ(consent->state()["formOnScreen"], true);
  // The choice is accepted here but delivered by the next update. Until then a second choice is
  // refused, so the dismissal below cannot replace the consent.
  EXPECT_TRUE(consent->userConsent());
  EXPECT_FALSE(consent->userDismiss()) << "already answered";
  EXPECT_EQ(answer, "unanswered");
  advance(0.01);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Obtained);
  // Comparing the whole object also catches a missing or additional field, and shows that the form
  // has left the screen.
  EXPECT_EQ(consent->state(),
            nlohmann::json::parse(
                R"({"ok":true,"status":"obtained","updated":true,"formAvailable":true,"formOnScreen":false})"));
}

TEST_F(SimulatedConsentTest, BadWordsChangeNothing) {
  set("consent update error 1");
  set("consent form none 0");
  // Both settings were moved to a failing outcome first. "consent update ok later" begins with a
  // valid word, so a command that applied "ok" before checking the seconds would turn the error
  // into ok and show up in the comparison.
  const SimulatedConsentService::Config before = consent->config();
  const struct {
    const char* words;
    const char* error;
  } bad[] = {
      {"consent status maybe", "consent status: expected unknown, required, not-required or obtained"},
      {"consent status obtained now", "consent status: unexpected word \"now\""},
      {"consent update", "consent update: expected ok or error"},
      {"consent update ok later", "consent update: expected a number of seconds from 0 to 3600, got \"later\""},
      {"consent form lost", "consent form: expected available, none or load-error"},
      {"consent user shrug", "consent user: expected consent, dismiss, dismiss-error or wait"},
      {"consent reset", "consent: unknown command \"reset\" (expected status, update, form or user)"},
      {"ads", "not a consent command"},
  };
  for (const auto& b : bad) {
    EXPECT_EQ(consent->command(split(b.words)), nlohmann::json({{"ok", false}, {"error", b.error}})) << b.words;
    EXPECT_TRUE(consent->config() == before) << b.words;
  }
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
  // Neither the accepted settings nor the refused status commands write the file; it appears once
  // a status is saved.
  EXPECT_FALSE(std::filesystem::exists(SimulatedConsentService::statusFile(folder)));
  EXPECT_EQ(consent->command({"consent"}), consent->state());
}

TEST_F(SimulatedConsentTest, ADamagedOrUnwritableStatusFileIsReportedAndLosesNothing) {
  // SetUp() removed the folder and launching did not need it, and an ofstream does not create
  // missing parents.
  std::filesystem::create_directories(folder);
  std::ofstream(SimulatedConsentService::statusFile(folder)) << "granted-ish\n";
  EXPECT_EQ(launch()->consentStatus(), ConsentStatus::Unknown);
  // The launch in SetUp() found no file at all and reported nothing, so the one error belongs to
  // the damaged file.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("unreadable"), std::string::npos);

  // The data folder is a file: the status lives on in memory and the failure is logged.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "not a folder";
  auto c = launch();
  // The launch over the plain file added no error. The count goes from 1 to 2 only here, when the
  // status has to be written.
  c->setStatus(ConsentStatus::Obtained);
  EXPECT_EQ(c->consentStatus(), ConsentStatus::Obtained);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("Could not save the consent status"), std::string::npos);
}

// A FIFO, a folder or a huge file in the status file's place: the launch does not wait on
// it, says so in one line and starts from unknown.
TEST_F(SimulatedConsentTest, AStatusFileThatIsNotAFileIsRefusedWithoutWaiting) {
  const std::filesystem::path file = SimulatedConsentService::statusFile(folder);
  // Each text is both the label of the case and the words the error has to contain. The lambdas
  // capture nothing, which lets them convert to plain function pointers.
  const std::pair<const char*, void (*)(const std::filesystem::path&)> odd[] = {
      {"a FIFO", [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"a directory", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
      {"file too large", [](const std::filesystem::path& f) { std::ofstream(f) << std::string(100000, 'o'); }},
  };
  for (const auto& [reason, plant] : odd) {
    // The previous case left something under the same name, so each one starts from an empty
    // folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    plant(file);
    errors.clear();
    ::alarm(10);  // a launch that waits on the FIFO ends the test run instead of hanging it
    EXPECT_EQ(launch()->consentStatus(), ConsentStatus::Unknown) << reason;
    ::alarm(0);
    ASSERT_EQ(errors.size(), 1u) << reason;
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
  }
}

}  // namespace
