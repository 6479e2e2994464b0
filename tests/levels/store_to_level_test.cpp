// A whole visit to the level mode, in from the mode screen: buy a vehicle in the store, play, pick the first
// level in the list, drive it to the finish with the bought vehicle, and go back to the
// list, where the second level is now open.
#include "tests/levels/LevelSession.h"

namespace {

using level_testing::LevelSession;

TEST_F(LevelSession, ALevelPlayedFromTheStoreThroughTheList) {
  run("pref set cash int 2500");
  play({"load LevelModes", "click LevelModeBtn", "frames 2"});
  EXPECT_EQ(scene(), "VehicleStore");
  play({"seconds 0.2", "click NextBtn", "click BuyBtn", "click PlayBtn", "frames 2"});
  EXPECT_EQ(scene(), "LevelSelect");
  EXPECT_EQ(onDisk("currentVehicle"), 1);
  EXPECT_EQ(pref("cash"), 500);

  play({"click LevelBtn1", "frames 2"});
  EXPECT_EQ(scene(), "Level1");
  EXPECT_TRUE(active("SportCoupe"));
  EXPECT_FALSE(active("CityHatch"));
  EXPECT_EQ(fields("LevelCamera", "MyCameraScript")["target"], "SportCoupe");

  run("seconds 1");
  ASSERT_TRUE(driveUntilLogged("parked", 25));
  EXPECT_EQ(pref("cash"), 1000);
  run("seconds 3.1");
  EXPECT_TRUE(active("WinPanel"));
  play({"click WinLevelsBtn", "frames 2"});
  EXPECT_EQ(scene(), "LevelSelect");
  EXPECT_TRUE(interactable("LevelBtn2"));
  EXPECT_FALSE(interactable("LevelBtn3"));
}

}  // namespace
