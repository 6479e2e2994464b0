// Whole player sessions as scripts (tests/scenarios/*.script): every command must
// succeed, and every "#expect" waypoint of the script must hold when the script
// reaches it. The launch chain goes from the consent screen through a passenger trip
// and back to the main menu; the level mode from the mode screen to a won level.
#include <fstream>
#include <sstream>

#include "MenuSession.h"

using namespace menus_testing;

namespace {

class LaunchChain : public MenuSession {
 protected:
  // Checks one "#expect" line; empty when it holds, else what was found.
  std::string check(const std::string& line) {
    std::istringstream words(line.substr(std::string("#expect").size()));
    std::string what, name, value;
    words >> what >> name >> value;
    if (what == "scene") return scene() == name ? "" : "scene is " + scene();
    if (what == "pref") {
      std::string stored = std::to_string(pref(name));
      return stored == value ? "" : name + " is " + stored;
    }
    if (what == "active") {
      bool is = active(name);
      return (is ? "true" : "false") == value ? "" : name + (is ? " is active" : " is not active");
    }
    return "unknown waypoint";
  }

  // Plays a scenario; returns how many waypoints it checked.
  int play(const std::string& name) {
    std::ifstream script(std::string(CURBSIDE_SOURCE_DIR) + "/tests/scenarios/" + name);
    EXPECT_TRUE(script) << name << " is missing";
    std::string line;
    int number = 0, waypoints = 0;
    while (std::getline(script, line)) {
      ++number;
      if (line.rfind("#expect", 0) == 0) {
        ++waypoints;
        EXPECT_EQ(check(line), "") << name << " line " << number << ": " << line;
        continue;
      }
      auto answer = s->run(line);
      if (answer) {
        EXPECT_TRUE((*answer)["ok"].get<bool>())
            << name << " line " << number << ": " << line << " -> " << answer->dump();
      }
    }
    return waypoints;
  }
};

}  // namespace

TEST_F(LaunchChain, FromTheConsentScreenThroughATripAndBackToTheMainMenu) {
  EXPECT_GT(play("launch_chain.script"), 20);
}

TEST_F(LaunchChain, FromTheModeScreenThroughTheStoreIntoAWonLevel) { EXPECT_GT(play("level_mode.script"), 8); }
