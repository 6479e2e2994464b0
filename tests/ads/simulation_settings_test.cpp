// Settings for the windowed game: lines of the script words, from a file or the command
// line; a bad line is named and nothing is applied.
#include <gtest/gtest.h>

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
  std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("sim_settings_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return folder / name;
  }
};

TEST_F(SimulationSettingsTest, FileAndCommandLineLinesApplyInOrder) {
  auto file = write("sim.cfg", "# offline-ish\n\nads load error network-error 2   # slow\nconsent status obtained\n");
  std::vector<std::string> args = {"curbside", "--sim-settings", file.string(), "--windowed",
                                   "--sim", "ads load empty", "--sim", "ads user wait"};
  SimulationSettings settings;
  ASSERT_EQ(settings.takeArguments(args), std::nullopt);
  EXPECT_EQ(args, (std::vector<std::string>{"curbside", "--windowed"}));
  ASSERT_EQ(settings.lines().size(), 4u);
  EXPECT_EQ(settings.lines()[0].origin, "sim.cfg:3");

  auto ads = SimulatedAdNetwork::create();
  auto consent = SimulatedConsentService::create(folder / "data");
  ASSERT_EQ(settings.applyTo(*ads, *consent), std::nullopt);
  EXPECT_EQ(ads->config().load, SimulatedAdNetwork::LoadOutcome::Empty) << "later lines win";
  EXPECT_EQ(ads->config().loadLatency, 2.0);
  EXPECT_EQ(ads->config().user, SimulatedAdNetwork::UserChoice::Wait);
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Obtained);
}

TEST_F(SimulationSettingsTest, ABadLineIsNamedAndNothingIsApplied) {
  auto ads = SimulatedAdNetwork::create();
  auto consent = SimulatedConsentService::create(folder / "data");
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"consent status obtained\nads load sometimes\n", "bad.cfg:2: ads load: expected ok, error or empty"},
      {"consent status obtained\nnetwork off\n", "bad.cfg:2: unknown setting \"network\" (expected ads or consent)"},
  };
  for (const auto& c : cases) {
    SimulationSettings settings;
    ASSERT_EQ(settings.readFile(write("bad.cfg", c.text)), std::nullopt);
    EXPECT_EQ(settings.applyTo(*ads, *consent), c.error);
    EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
  }

  SimulationSettings settings;
  std::vector<std::string> args = {"curbside", "--sim"};
  EXPECT_EQ(settings.takeArguments(args), "--sim needs a value");
  args = {"curbside", "--sim-settings", (folder / "missing.cfg").string()};
  EXPECT_EQ(settings.takeArguments(args), "cannot read the settings file " + (folder / "missing.cfg").string());
}

}  // namespace
