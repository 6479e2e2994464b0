// Every writer of the balances and of the trip counter, played on the game's own scenes
// through the script protocol, from values at the edges of the int range: earnings stop
// at the top instead of wrapping round to a large negative balance, and a refuel that
// may take the balance below 0 stops at the bottom. The rules inside the range stay.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ScriptSession.h"
#include "tests/support/ScratchGame.h"

namespace {

namespace fs = std::filesystem;
using curbside::Json;

struct WriterCase {
  const char* name;
  std::vector<std::string> lines;                 // a player's session, every line answered ok
  std::vector<std::pair<const char*, int>> then;  // the stored ints afterwards
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

const std::string kTop = std::to_string(INT_MAX), kBottom = std::to_string(INT_MIN);

const WriterCase kCases[] = {
    {"CoinRewardAtTheTop",
     {"load GamePlay", "pref set TotalCoins int 2147483600", "call CanavasMannager.GetFreeCoinsBtnFunction",
      "seconds 5"},
     {{"TotalCoins", INT_MAX}}},
    {"TripAtTheTopOfCoinsAndTrips",
     {"load GamePlay", "pref set TotalCoins int 2147483600", "pref set TotalTripTime int " + kTop,
      "call CanavasMannager.MissionCompleteFunction"},
     {{"TotalCoins", INT_MAX}, {"TotalTripTime", INT_MAX}, {"TotalRevenue", 300}}},
    {"CheckpointAtTheTop",
     {"pref set LevelMode int 1", "load GamePlay", "pref set TotalCoins int 2147483640",
      "place CanavasMannager.MyPlayer[0] at CheckPoint0", "frames 5"},
     {{"TotalCoins", INT_MAX}}},
    {"RefuelNearTheBottom",
     {"load GamePlay", "pref set TotalCoins int -2147483600", "call CanavasMannager.FuelWaitFunction"},
     {{"TotalCoins", INT_MIN}}},
    {"RefuelStillGoesBelowZero",
     {"load GamePlay", "pref set TotalCoins int 50", "call CanavasMannager.FuelWaitFunction"},
     {{"TotalCoins", -50}}},
    {"LevelWinAtTheTop",
     {"load Level1", "pref set cash int 2147483600", "place GameManager.playerVehicles[0] at Finish", "seconds 1"},
     {{"cash", INT_MAX}}},
};

class SaturatingWriters : public ::testing::TestWithParam<WriterCase>, protected curbside_testing::ScratchGame {
 protected:
  void SetUp() override { startGame("writers"); }
  void TearDown() override { stopGame(); }
};

TEST_P(SaturatingWriters, NeverWrapRound) {
  const WriterCase& c = GetParam();
  for (const std::string& line : c.lines) {
    Json answer = *s->run(line);
    ASSERT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
  }
  for (const auto& [key, value] : c.then) EXPECT_EQ(e->prefs().getInt(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(EachWriter, SaturatingWriters, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
