// A whole visit to the level mode, in from the mode screen: buy a vehicle in the store, play, pick the first
// level in the list, drive it to the finish with the bought vehicle, and go back to the
// list, where the second level is now open. And the sixth level, which is only a scene
// file, played the same way once the fifth is won: through both its gates to the finish.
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

TEST_F(LevelSession, TheLevelMadeOfAFileIsPlayedFromTheStoreThroughTheList) {
  play({"pref set cash int 2500", "pref set levelreached int 5"});
  play({"load VehicleStore", "seconds 0.2", "click NextBtn", "click BuyBtn", "click PlayBtn", "frames 2"});
  EXPECT_FALSE(interactable("LevelBtn6"));
  play({"click LevelBtn5", "frames 2"});
  ASSERT_EQ(scene(), "Level5");
  play({"call GameManager.Level_win", "seconds 3.1", "click WinNextBtn", "frames 2"});
  ASSERT_EQ(scene(), "Level6");
  EXPECT_EQ(pref("levelreached"), 6);
  play({"click PauseBtn", "click PauseLevelsBtn", "frames 2"});
  EXPECT_EQ(scene(), "LevelSelect");
  EXPECT_TRUE(interactable("LevelBtn6"));

  play({"click LevelBtn6", "frames 2"});
  ASSERT_EQ(scene(), "Level6");
  EXPECT_TRUE(active("SportCoupe"));
  EXPECT_EQ(fields("LevelCamera", "MyCameraScript")["target"], "SportCoupe");
  EXPECT_EQ(text("LevelTitle"), "Over the Hump");
  run("seconds 1");
  bool opened[2] = {false, false};
  run("down RacePedal");
  bool parked = false;
  for (double t = 0; t < 30 && !parked; t += 0.1) {
    run("seconds 0.1");
    for (int g = 0; g < 2; ++g)
      opened[g] = opened[g] || run("get Gate" + std::to_string(g + 1))["params"].value("GateOpen", false);
    for (const auto& l : infoLines()) parked = parked || l == "parked";
  }
  ASSERT_TRUE(parked);
  EXPECT_TRUE(opened[0]);
  EXPECT_TRUE(opened[1]);
  EXPECT_EQ(pref("cash"), 1000);  // 500 left after buying, and the finish pays 500
  run("seconds 3.1");
  EXPECT_TRUE(active("WinPanel"));
  play({"click WinLevelsBtn", "frames 2"});
  EXPECT_EQ(scene(), "LevelSelect");
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(interactable("LevelBtn" + std::to_string(n))) << n;
}

}  // namespace
