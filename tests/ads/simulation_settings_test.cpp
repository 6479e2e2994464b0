// Settings for the windowed game: lines of the script words, from a file or the command
// line; a bad line is named and nothing is applied.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulation_settings.h"

using namespace engine;

namespace {

class SimulationSettingsTest : public ::testing::Test {
 protected:
  // Named by process only, so the tests of one process share the path; SetUp() and TearDown() give
  // each its own fresh folder.
  std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("sim_settings_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is returned.
    std::ofstream(folder / name) << text;
    return folder / name;
  }
};

TEST_F(SimulationSettingsTest, FileAndCommandLineLinesApplyInOrder) {
  // Two of the four lines carry settings. The comment line, the blank line and the text after the
  // second # must all be skipped.
  auto file = write("sim.cfg", "# offline-ish\n\nads load error network-error 2   # slow\nconsent status obtained\n");
  std::vector<std::string> args = {"curbside", "--sim-settings", file.string(), "--windowed",
                                   "--sim",    "ads load empty", "--sim",       "ads user wait"};
  SimulationSettings settings;
  ASSERT_EQ(settings.takeArguments(args), std::nullopt);
  // The options are removed together with their values, and what remains keeps its order for
  // whoever parses the rest.
  EXPECT_EQ(args, (std::vector<std::string>{"curbside", "--windowed"}));
  // Two lines come from the file and two from --sim.
  ASSERT_EQ(settings.lines().size(), 4u);
  // The origin has the file's name without its folder, and the line number counts the comment and
  // the blank line before it.
  EXPECT_EQ(settings.lines()[0].origin, "sim.cfg:3");

  auto ads = SimulatedAdNetwork::create();
  auto consent = SimulatedConsentService::create(folder / "data");
  ASSERT_EQ(settings.applyTo(*ads, *consent), std::nullopt);
  EXPECT_EQ(ads->config().load, SimulatedAdNetwork::LoadOutcome::Empty) << "later lines win";
  // "ads load empty" names no delay, so it replaces the outcome and leaves the 2 seconds from the
  // file's line in place.
  EXPECT_EQ(ads->config().loadLatency, 2.0);
  EXPECT_EQ(ads->config().user, SimulatedAdNetwork::UserChoice::Wait);
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Obtained);
}

TEST_F(SimulationSettingsTest, ABadLineIsNamedAndNothingIsApplied) {
  auto ads = SimulatedAdNetwork::create();
  // The data folder does not exist yet. It would appear once a status is saved, which makes it a
  // witness below.
  auto consent = SimulatedConsentService::create(folder / "data");
  // In each text a valid line comes before the bad one. Applying line by line would have stored
  // "obtained" before reaching the error.
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"consent status obtained\nads load sometimes\n", "bad.cfg:2: ads load: expected ok, error or empty"},
      {"consent status obtained\nnetwork off\n", "bad.cfg:2: unknown setting \"network\" (expected ads or consent)"},
  };
  for (const auto& c : cases) {
    SimulationSettings settings;
    // Reading succeeds even with bad words in the file; they are found in applyTo(), which has to
    // check all lines before it applies the first.
    ASSERT_EQ(settings.readFile(write("bad.cfg", c.text)), std::nullopt);
    EXPECT_EQ(settings.applyTo(*ads, *consent), c.error);
    EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
  }

  SimulationSettings settings;
  // The option is the last argument, so there is nothing to take as its value.
  std::vector<std::string> args = {"curbside", "--sim"};
  EXPECT_EQ(settings.takeArguments(args), "--sim needs a value");
  args = {"curbside", "--sim-settings", (folder / "missing.cfg").string()};
  EXPECT_EQ(settings.takeArguments(args), "cannot read the settings file " + (folder / "missing.cfg").string());
}

// Something that is not a settings file, given by mistake: refused at once with the reason,
// never waited on (a FIFO) and never read without end (/dev/zero).
struct NotASettingsFile {
  const char* name;
  // Puts the odd thing into the folder, or just names one that exists elsewhere, and returns its
  // path. A plain function pointer is enough because the lambdas capture nothing.
  std::filesystem::path (*make)(const std::filesystem::path& folder);
  const char* reason;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const NotASettingsFile& c, std::ostream* os) { *os << c.name; }

class NotSettingsFiles : public SimulationSettingsTest, public ::testing::WithParamInterface<NotASettingsFile> {};

TEST_P(NotSettingsFiles, AreRefusedAtOnce) {
  // Made before the fork, so that parent and child speak of the same path and the same expected
  // text.
  const std::filesystem::path file = GetParam().make(folder);
  const std::string expected = "cannot read the settings file " + file.string() + " (" + GetParam().reason + ")";
  const pid_t child = ::fork();  // an alarm ends a read that would never end
  // The child reports through its exit code alone: 0 for the expected error, 1 for any other
  // result. It leaves with _exit, so it never returns into the test runner and does not run
  // TearDown() on the folder the parent still uses.
  if (child == 0) {
    ::alarm(10);
    SimulationSettings settings;
    ::_exit(settings.readFile(file) == expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by the alarm has no exit code, so this is checked first. It keeps a read that
  // hung apart from one that returned the wrong text.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << " (the read did not end)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "expected: " << expected;
}

INSTANTIATE_TEST_SUITE_P(Each, NotSettingsFiles,
                         ::testing::Values(NotASettingsFile{"EndlessDevice",
                                                            [](const std::filesystem::path&) {
                                                              // The device lies outside the test folder, so
                                                              // nothing is created for it and TearDown() does not
                                                              // touch it.
                                                              return std::filesystem::path("/dev/zero");
                                                            },
                                                            "not a regular file (a device)"},
                                           NotASettingsFile{"Fifo",
                                                            [](const std::filesystem::path& f) {
                                                              ::mkfifo((f / "pipe.cfg").c_str(), 0600);
                                                              // Nobody opens the pipe for writing, so a plain
                                                              // blocking open for reading would wait for ever.
                                                              return f / "pipe.cfg";
                                                            },
                                                            "not a regular file (a FIFO)"},
                                           NotASettingsFile{"Folder", [](const std::filesystem::path& f) { return f; },
                                                            "not a regular file (a directory)"},
                                           NotASettingsFile{"HugeFile",
                                                            [](const std::filesystem::path& f) {
                                                              // 2 MiB of '#' is one long comment without settings,
                                                              // so only its size can be the reason to refuse it.
                                                              std::ofstream(f / "huge.cfg")
                                                                  << std::string(2 * 1024 * 1024, '#');
                                                              return f / "huge.cfg";
                                                            },
                                                            "file too large"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
