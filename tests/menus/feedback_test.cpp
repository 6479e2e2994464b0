// What tells the player that something happened: a purchase the coins do not cover says
// "Not enough coins" for a moment (the paint and wheel slots as the taxis); a balance
// counts up when coins arrive, on every screen that shows one, and falls at once; the
// tank running low shows "LOW FUEL" by the gauge and sounds its warning once; an
// incoming call rings until it is answered, declined, or the run ends under it.
#include <string>
#include <vector>

#include "tests/menus/MenuSession.h"

namespace {

using menus_testing::Json;
using menus_testing::MenuSession;

class Feedback : public MenuSession {
 protected:
  std::vector<std::string> clips() {
    std::vector<std::string> out;
    Json started = run("sounds");
    for (const Json& s : started["sounds"]) out.push_back(s["clip"].get<std::string>());
    return out;
  }
  int count(const std::vector<std::string>& list, const std::string& clip) {
    return static_cast<int>(std::count(list.begin(), list.end(), clip));
  }
};

struct PurchaseCase {
  const char* name;
  int coins;
  std::vector<std::string> buy;
  bool covered;
};

TEST_F(Feedback, APurchaseTheCoinsDoNotCoverSaysSoForAMoment) {
  const PurchaseCase cases[] = {
      {"taxi 1 short of 5000", 4999, {"click RightBtn", "click BuyBtn"}, false},
      {"taxi 1 with 5000", 5000, {"click RightBtn", "click BuyBtn"}, true},
      {"a paint slot short of 200", 199, {"click ColorBtn", "click ColorLock1"}, false},
      {"a wheel slot with 200", 200, {"click WheelBtn", "click WheelLock1"}, true},
  };
  for (const PurchaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    play({"pref set TotalCoins int " + std::to_string(c.coins), "pref set TaxiValue int 0", "load Garage",
          "seconds 0.5"});
    EXPECT_FALSE(active("NotEnoughCoins"));
    for (const std::string& line : c.buy) play({line});
    play({"frames 1"});
    EXPECT_EQ(active("NotEnoughCoins"), !c.covered);
    EXPECT_EQ(pref("TotalCoins"), c.covered ? 0 : c.coins);
    if (!c.covered) {
      EXPECT_EQ(text("NotEnoughCoinsText"), "Not enough coins");
      play({"seconds 2.1"});
      EXPECT_FALSE(active("NotEnoughCoins")) << "it goes after two seconds";
    }
  }
}

struct CounterCase {
  const char* screen;
  std::vector<std::string> open;
  const char* counter;
};

TEST_F(Feedback, ABalanceCountsUpWhenCoinsArriveAndFallsAtOnce) {
  const CounterCase cases[] = {
      {"main menu", {"load MainMenu"}, "TotalCoins"},
      {"garage", {"load Garage"}, "TotalCoins"},
      {"modes", {"load LevelModes"}, "TotalCoinsText"},
      {"game play", {"pref set LevelMode int 1", "load GamePlay"}, "CoinText"},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.screen);
    play({"pref set TotalCoins int 100"});
    for (const std::string& line : c.open) play({line});
    play({"frames 1"});
    EXPECT_EQ(text(c.counter), "100") << "a screen opens on the balance";
    play({"pref set TotalCoins int 1100", "seconds 0.3"});
    int partWay = std::stoi(text(c.counter));
    EXPECT_GT(partWay, 100);
    EXPECT_LT(partWay, 1100) << "still counting";
    play({"seconds 0.3"});
    EXPECT_GT(std::stoi(text(c.counter)), partWay);
    play({"seconds 0.4"});
    EXPECT_EQ(text(c.counter), "1100");
    play({"pref set TotalCoins int 300", "frames 1"});
    EXPECT_EQ(text(c.counter), "300") << "a fall shows at once";
  }
}

TEST_F(Feedback, LowFuelShowsByTheGaugeAndSoundsOnce) {
  // Free driving: no countdown ends the run while the tank drains (0.00005 a frame).
  play({"pref set LevelMode int 1", "load GamePlay", "frames 1"});
  clips();
  play({"down RacePedal", "frames 11990"});
  EXPECT_FALSE(active("LowFuelLabel")) << "above 0.4";
  EXPECT_EQ(count(clips(), "low_fuel"), 0);
  play({"frames 20"});
  std::vector<std::string> heard = clips();
  EXPECT_TRUE(active("LowFuelLabel"));
  EXPECT_EQ(text("LowFuelLabel"), "LOW FUEL");
  EXPECT_EQ(count(heard, "low_fuel"), 1) << ::testing::PrintToString(heard);
  play({"frames 600"});
  EXPECT_EQ(count(clips(), "low_fuel"), 0) << "once, not on every frame it stays low";
  EXPECT_TRUE(active("LowFuelLabel"));
}

struct CallCase {
  const char* name;
  const char* answer;  // how the ringing ends
};

TEST_F(Feedback, AnIncomingCallRingsUntilItIsAnswered) {
  const CallCase cases[] = {
      {"accepted", "click AcceptCallBtn"},
      {"declined", "click DeclineCallBtn"},
      {"the run ends under it", "call CanavasMannager.GameOverFunction"},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    play({"pref set LevelMode int 0", "load GamePlay", "seconds 14"});
    clips();
    EXPECT_FALSE(get("CallingPessangerPannel")["playing"].get<bool>());
    play({"seconds 1.5"});
    ASSERT_TRUE(active("CallingPessangerPannel"));
    EXPECT_EQ(count(clips(), "ring"), 1);
    EXPECT_TRUE(get("CallingPessangerPannel")["playing"].get<bool>());
    play({c.answer, "frames 2"});
    EXPECT_FALSE(get("CallingPessangerPannel")["playing"].get<bool>());
  }
}

}  // namespace
