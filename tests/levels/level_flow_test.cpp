// A level played through the script protocol: driving into the finish wins once (500
// cash, the win panel 3 s later, the next level open), the speed shows on screen, gates
// lift as a vehicle comes and drop when it leaves, driving off the pier fails the level,
// pause only shows a panel, and a win never takes back levels the player has already
// opened.
#include <algorithm>
#include <string>

#include "platform/physics.h"
#include "tests/levels/LevelSession.h"

namespace {

using engine::Vec3;
using level_testing::LevelSession;

struct Level : LevelSession {
  void start(const std::string& scene = "Level1") { play({"load " + scene, "seconds 1"}); }
  // infoLines() drains the session's log into `logged`, so the count covers the whole test so far,
  // not just the lines since the last call.
  long countLogged(const std::string& line) {
    infoLines();
    return std::count(logged.begin(), logged.end(), line);
  }
  float gateOpening(const std::string& gate) { return fields(gate, "GateBarrier")["openAmount"].get<float>(); }
  // A parameter that is missing reads as false. The contains() test has to come first, since
  // converting an absent entry to bool would throw.
  bool param(const std::string& gate, const char* name) {
    auto params = run("get " + gate)["params"];
    return params.contains(name) && params[name].get<bool>();
  }
  // How far the arm has swung from its closed pose, in degrees.
  float armTurn(const std::string& gate) {
    return engine::Quat::angle(e.find(gate + "Arm", true)->localRotation(), engine::Quat::identity());
  }
  void wake(const std::string& vehicle) { e.find(vehicle, true)->setActive(true); }
};

TEST_F(Level, DrivingIntoTheFinishWinsOnceAndTheWinPanelFollowsThreeSecondsLater) {
  run("pref set cash int 100");
  start();
  ASSERT_TRUE(driveUntilLogged("parked", 25));
  // Compares the full history, so an extra line, a repeat or a swapped order fails as well.
  EXPECT_EQ(logged, (std::vector<std::string>{"parked", "win level"}));
  EXPECT_EQ(pref("cash"), 600);
  EXPECT_EQ(pref("levelreached"), 2);
  EXPECT_TRUE(active("CongratsPanel"));
  EXPECT_FALSE(active("WinPanel"));
  EXPECT_TRUE(run("get CityHatch")["kinematic"].get<bool>());
  Vec3 stopped = positionOf("CityHatch");

  // driveUntilLogged looks every 0.1 s, so the win may already be that old here. 2.8 s more makes
  // at most about 2.9, still short of the 3 s delay; the further 0.3 s makes at least 3.1, safely
  // past it.
  run("seconds 2.8");  // the pedal still held
  EXPECT_FALSE(active("WinPanel"));
  run("seconds 0.3");
  EXPECT_TRUE(active("WinPanel"));
  EXPECT_FALSE(active("CongratsPanel"));
  EXPECT_EQ(pref("cash"), 600);
  EXPECT_EQ(countLogged("parked"), 1);
  EXPECT_LT(engine::distance(stopped, positionOf("CityHatch")), 0.01f);

  run("click WinNextBtn");
  run("frames 2");
  EXPECT_EQ(scene(), "Level2");
  run("load LevelSelect");
  // The stored levelreached of 2 opens the second button and leaves the third shut.
  EXPECT_TRUE(interactable("LevelBtn2"));
  EXPECT_FALSE(interactable("LevelBtn3"));
}

// The speed is on screen as the vehicle gathers it, the figure its controller works out.
TEST_F(Level, TheSpeedShowsOnScreenAsTheVehicleGoes) {
  start();
  EXPECT_EQ(text("SpeedText"), "0");
  run("down RacePedal");
  run("seconds 2");
  int shown = std::stoi(text("SpeedText"));
  EXPECT_GT(shown, 5);
  EXPECT_EQ(shown, fields("CityHatch", "SimpleCarController_new")["CurrentSpeed"].get<float>());
  run("up RacePedal");
  run("key down press");
  run("seconds 3");
  EXPECT_LT(std::stoi(text("SpeedText")), shown) << "and falls under the brake";
}

TEST_F(Level, GatesLiftAsTheVehicleComesAndDropBehindIt) {
  start();
  EXPECT_EQ(gateOpening("Gate1"), 0);
  EXPECT_LT(armTurn("Gate1"), 0.5f);
  run("down RacePedal");
  // One deadline covers both waits, the lift and the drop. The loops step a single frame at a time
  // so that the position checked afterwards is the one where the gate switched.
  double limit = now() + 15;
  while (!param("Gate1", "GateOpen") && now() < limit) run("frames 1");
  ASSERT_TRUE(param("Gate1", "GateOpen"));
  EXPECT_FALSE(param("Gate1", "GateClose"));
  EXPECT_LT(positionOf("CityHatch").z, 60 - 5);  // it lifts well before the vehicle reaches it
  EXPECT_FALSE(param("Gate2", "GateOpen"));
  // Time for the swing to finish: openAmount runs from 0 to 1 and the arm ends near 82 degrees.
  run("seconds 0.8");
  EXPECT_EQ(gateOpening("Gate1"), 1);
  EXPECT_NEAR(armTurn("Gate1"), 82, 0.5f);

  while (!param("Gate1", "GateClose") && now() < limit) run("frames 1");
  ASSERT_TRUE(param("Gate1", "GateClose"));
  EXPECT_FALSE(param("Gate1", "GateOpen"));
  EXPECT_GT(positionOf("CityHatch").z, 60);  // past the arm
  run("seconds 0.8");
  EXPECT_EQ(gateOpening("Gate1"), 0);
  EXPECT_LT(armTurn("Gate1"), 0.5f);
}

TEST_F(Level, LeavingAGateClosesItEvenWithAnotherVehicleStillInside) {
  start();
  wake("SportCoupe");
  // Both vehicles stand before the arm at z = 60, side by side in x so they do not overlap. Moving
  // the hatch back to z = 20 then takes it out of the gate's reach while the coupe stays.
  play({"place CityHatch -2 0.05 50 0", "place SportCoupe 2.5 0.05 45 0", "frames 3"});
  EXPECT_TRUE(param("Gate1", "GateOpen"));
  play({"place CityHatch -2 0.05 20 0", "frames 3"});
  EXPECT_TRUE(param("Gate1", "GateClose"));
  EXPECT_FALSE(param("Gate1", "GateOpen"));
}

TEST_F(Level, EveryColliderThatEntersTheFinishWinsAgain) {
  start();
  // Starts just short of the finish to save the drive. No cash is stored yet, so the first win
  // gives 0 + 500 and the second 500 + 500.
  play({"place CityHatch 0 0.05 168 0"});
  ASSERT_TRUE(driveUntilLogged("parked", 10));
  EXPECT_EQ(pref("cash"), 500);
  // A second vehicle is a second collider: the whole sequence again.
  wake("SportCoupe");
  play({"place SportCoupe 3 0.05 176 0", "frames 3"});
  EXPECT_EQ(countLogged("parked"), 2);
  EXPECT_EQ(countLogged("win level"), 2);
  EXPECT_EQ(pref("cash"), 1000);
}

TEST_F(Level, DrivingOffThePierFailsTheLevel) {
  run("pref set cash int 700");
  start();
  run("place CityHatch -2 0.05 20 270");  // facing the water
  ASSERT_TRUE(driveUntilLogged("fail level", 8));
  EXPECT_TRUE(active("FailPanel"));
  run("up RacePedal");
  // As long as the win panel's delay, so a win wrongly started by the fall would have shown by
  // now.
  run("seconds 3");
  EXPECT_EQ(countLogged("fail level"), 1);
  EXPECT_LT(positionOf("CityHatch").y, -2);  // in the water, resting on the bottom
  EXPECT_FALSE(active("WinPanel"));
  EXPECT_EQ(pref("cash"), 700);
  // -12345 is what pref() returns for a key with nothing stored: failing writes no progress at
  // all.
  EXPECT_EQ(pref("levelreached"), -12345);

  run("click FailRetryBtn");
  run("frames 2");
  EXPECT_EQ(scene(), "Level1");
  EXPECT_FALSE(active("FailPanel"));
  EXPECT_LT(engine::distance(positionOf("CityHatch"), positionOf("SpawnPoint")), 0.1f);
}

TEST_F(Level, PauseOnlyShowsAPanel) {
  start();
  run("click PauseBtn");
  EXPECT_TRUE(active("PausePanel"));
  Vec3 before = positionOf("CityHatch");
  play({"down RacePedal", "seconds 1"});
  EXPECT_GT(positionOf("CityHatch").z - before.z, 1);  // time and the vehicle go on
  run("click ResumeBtn");
  EXPECT_FALSE(active("PausePanel"));
  run("click PauseBtn");
  run("click PauseLevelsBtn");
  run("frames 2");
  EXPECT_EQ(scene(), "LevelSelect");
}

TEST_F(Level, ThePanelsLeadToTheMainMenuAndBackIntoTheLevel) {
  start();
  play({"call GameManager.Level_fail", "click FailMenuBtn", "frames 2"});
  EXPECT_EQ(scene(), "MainMenu");
  // A level other than the first, so that a retry which went back to Level1 would be noticed.
  start("Level3");
  play({"click PauseBtn", "click PauseRetryBtn", "frames 2"});
  EXPECT_EQ(scene(), "Level3");
  EXPECT_FALSE(active("PausePanel"));
}

// A win stores the higher of the level's unlock number and the levels already open.
struct ProgressCase {
  const char* name;
  int stored;  // -1: nothing stored
  const char* level;
  int expected;
};
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class Progress : public Level, public ::testing::WithParamInterface<ProgressCase> {};

// Calls Level_win directly, without driving. A win on Level1 offers 2 and one on Level3 offers 4;
// the larger of that and the stored number is kept, so a stored 5 survives a Level1 win.
TEST_P(Progress, AWinNeverLocksLevelsAlreadyOpen) {
  const ProgressCase& c = GetParam();
  if (c.stored >= 0) run("pref set levelreached int " + std::to_string(c.stored));
  start(c.level);
  run("call GameManager.Level_win");
  EXPECT_EQ(pref("levelreached"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Wins, Progress,
                         ::testing::Values(ProgressCase{"FirstWinEver", -1, "Level1", 2},
                                           ProgressCase{"NextInTurn", 1, "Level1", 2},
                                           ProgressCase{"ReplayAfterAllOpen", 5, "Level1", 5},
                                           ProgressCase{"ReplayTheLatest", 4, "Level3", 4},
                                           ProgressCase{"ThirdOpensFourth", 3, "Level3", 4},
                                           ProgressCase{"TheFifthOpensTheSixth", 5, "Level5", 6},
                                           ProgressCase{"TheLastLevel", 6, "Level6", 6}));

// The same rule through a real finish, then checked where the player sees it, on the level
// buttons.
TEST_F(Level, ReplayingAnEarlyLevelKeepsTheLaterLevelsOpen) {
  run("pref set levelreached int 5");
  start();
  run("place CityHatch 0 0.05 168 0");
  ASSERT_TRUE(driveUntilLogged("parked", 10));
  EXPECT_EQ(pref("levelreached"), 5);
  run("load LevelSelect");
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(interactable("LevelBtn" + std::to_string(n))) << n;
}

TEST_F(Level, AStoredVehicleOutsideTheListWakesNoVehicle) {
  // The level has four vehicles, so 7 matches none. The number is kept as stored, not clamped, and
  // the camera is left without a target.
  run("pref set currentVehicle int 7");
  start();
  for (const char* v : {"CityHatch", "SportCoupe", "NightCruiser", "RallyGreen"}) EXPECT_FALSE(active(v)) << v;
  EXPECT_EQ(fields("GameManager", "GameManager")["currentVehicle"].get<int>(), 7);
  EXPECT_TRUE(fields("LevelCamera", "MyCameraScript")["target"].is_null());
  // With no vehicle awake, these calls must still be answered ok and a second of frames must still
  // run.
  play({"call GameManager.Level_check", "call GameManager.pause", "seconds 1"});
  EXPECT_TRUE(active("PausePanel"));
}

}  // namespace
