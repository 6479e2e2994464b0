// What tells the player that something happened: the tank running low shows "LOW FUEL"
// by the gauge and sounds its warning once; an incoming call rings until it is answered,
// declined, or the run ends under it. A purchase the coins do not cover changes nothing
// on screen, and a balance is shown as it stands every frame (the garage's and main
// menu's tests hold those).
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
