// What every level scene must hold for its flow to work, checked on each of them, with
// the first and the third vehicle chosen: the chosen vehicle awake on the spawn point
// and followed by the camera, the others asleep, the manager, finish and fall-off
// volume wired, gates that can open, every reference set, and vehicles built so that
// one of them entering the finish counts once (one collider each, on its body).
#include <string>

#include "levels/GameManager.h"
#include "platform/animator.h"
#include "platform/field_tools.h"
#include "platform/physics.h"
#include "tests/levels/LevelSession.h"

namespace {

using level_testing::LevelSession;

// Each level scene is loaded and read in two ways, through the script protocol for what a player
// could see and straight from the engine's objects for what the protocol doesn't count, such as
// colliders per vehicle. Later tests then drive into each finish and up the Level4 ramp. The order
// of this list matters, because a stored "currentVehicle" is an index into it.
const char* const kVehicles[] = {"CityHatch", "SportCoupe", "NightCruiser", "RallyGreen"};

// `unlocks` is the number the level's manager must carry: the level plus one, except that 6 stays
// 6 because no seventh level exists. `vehicle` indexes kVehicles unchecked, so it has to stay
// within 0 to 3.
struct SceneCase {
  int level;
  int unlocks;
  int vehicle;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << "Level" << c.level << " with vehicle " << c.vehicle; }

class LevelScene : public LevelSession, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(LevelScene, HoldsWhatItsFlowNeeds) {
  const SceneCase& c = GetParam();
  // Stored ahead of the load, so the scene already finds the choice when it starts.
  run("pref set currentVehicle int " + std::to_string(c.vehicle));
  run("load Level" + std::to_string(c.level));

  for (int i = 0; i < 4; ++i) EXPECT_EQ(active(kVehicles[i]), i == c.vehicle) << kVehicles[i];
  const char* chosen = kVehicles[c.vehicle];
  engine::Vec3 at = positionOf(chosen), spawn = positionOf("SpawnPoint");
  // Only the ground plane is compared; a difference in height passes.
  EXPECT_LT(std::hypot(at.x - spawn.x, at.z - spawn.z), 0.05f);
  EXPECT_EQ(fields("LevelCamera", "MyCameraScript")["target"], chosen);

  auto manager = fields("GameManager", "GameManager");
  EXPECT_EQ(manager["leveltounlock"], c.unlocks);
  EXPECT_EQ(manager["playerVehicles"],
            (curbside::Json::array({"CityHatch", "SportCoupe", "NightCruiser", "RallyGreen"})));
  EXPECT_EQ(fields("Finish", "Level_complete")["gamemanger"], "GameManager");
  EXPECT_EQ(fields("FallOff", "FallOffZone")["gamemanger"], "GameManager");
  for (const char* panel : {"CongratsPanel", "WinPanel", "FailPanel", "PausePanel"})
    EXPECT_FALSE(active(panel)) << panel;

  int gates = 0;
  // The search serves as a walk over the objects: the lambda answers false each time, so no match
  // ends it early.
  e.findObject([&](engine::SceneObject& o) {
    if (!o.hasTag("Gate")) return false;
    ++gates;
    auto* volume = o.get<engine::BoxCollider>();
    EXPECT_TRUE(volume && volume->isTrigger) << o.name();
    EXPECT_TRUE(o.get<engine::Animator>()) << o.name();
    EXPECT_EQ(fields(o.name(), "GateBarrier")["leaf"], o.name() + "Arm");
    return false;
  });
  // Without this, a level with no gates would pass, as the checks inside the walk would never run.
  EXPECT_GE(gates, 1);

  for (engine::Behaviour* b : e.behaviours()) {
    // Sleeping vehicles and hidden panels are skipped here, so their references go unchecked.
    if (!b || !b->object().activeInHierarchy()) continue;
    auto empty = engine::emptyReferences(*b);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(empty.empty()) << b->className() << " on " << b->object().name() << ": " << empty.front();
  }

  for (const char* v : kVehicles) {
    engine::SceneObject* root = e.find(v, true);
    int colliders = 0;
    e.findObject([&](engine::SceneObject& o) {
      // Climbs from the object through its parents; a collider counts if the vehicle's root is the
      // object itself or above it.
      for (engine::SceneObject* p = &o; p; p = p->parent())
        if (p == root) {
          colliders += static_cast<int>(o.getAll<engine::Collider>().size());
          break;
        }
      return false;
    });
    // Each collider that enters the finish wins again, so a second one would pay 1000 instead of
    // 500.
    EXPECT_EQ(colliders, 1) << v;
    // Together with the count of one, this puts the only collider on the root itself and makes it
    // solid.
    auto* shell = root->get<engine::Collider>();
    EXPECT_TRUE(shell && !shell->isTrigger) << v;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScene,
                         ::testing::Values(SceneCase{1, 2, 0}, SceneCase{2, 3, 0}, SceneCase{3, 4, 0},
                                           SceneCase{4, 5, 0}, SceneCase{5, 6, 0}, SceneCase{6, 6, 0},
                                           SceneCase{1, 2, 2}, SceneCase{3, 4, 2}, SceneCase{5, 6, 3},
                                           SceneCase{6, 6, 2}));

// Each level's finish can be driven into from its approach, and pays once.
struct ApproachCase {
  // A yaw of 0 heads along +z. Level 4 starts at a height of 6.05 because its finish is approached
  // from up on the bridge.
  int level;
  float x, y, z, yaw;
};
void PrintTo(const ApproachCase& c, std::ostream* os) { *os << "Level" << c.level; }

class Finish : public LevelSession, public ::testing::WithParamInterface<ApproachCase> {};

TEST_P(Finish, DrivingInFromTheApproachWinsTheLevel) {
  const ApproachCase& c = GetParam();
  run("load Level" + std::to_string(c.level));
  run("place CityHatch " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z) + " " +
      std::to_string(c.yaw));
  run("seconds 0.5");
  ASSERT_TRUE(driveUntilLogged("parked", 20));
  run("seconds 1");
  // driveUntilLogged stops reading at "parked"; this collects the second since then, with the
  // pedal still down, so that a repeated win would show in the count.
  infoLines();
  EXPECT_EQ(std::count(logged.begin(), logged.end(), "parked"), 1);
  EXPECT_EQ(pref("cash"), 500);
  // Level 5 gives 6, and so does level 6, where the sum of 7 is capped.
  EXPECT_EQ(pref("levelreached"), std::min(c.level + 1, 6));
}

INSTANTIATE_TEST_SUITE_P(Levels, Finish,
                         ::testing::Values(ApproachCase{1, 0, 0.05f, 160, 0}, ApproachCase{2, 0, 0.05f, 140, 0},
                                           ApproachCase{3, 11.2f, 0.05f, 114, 0}, ApproachCase{4, 0, 6.05f, 150, 0},
                                           ApproachCase{5, 112.4f, 0.05f, 148, 0}, ApproachCase{6, 0, 0.05f, 125, 0}));

TEST_F(LevelSession, TheHillClimbRampTakesTheSlowestVehicleUpOntoTheBridge) {
  run("load Level4");
  run("down RacePedal");
  float highest = 0;
  // At most 140 steps of 0.1 s, 14 seconds in all, ending early once the height reaches 5.9.
  for (int i = 0; i < 140 && highest < 5.9f; ++i) {
    run("seconds 0.1");
    highest = std::max(highest, positionOf("CityHatch").y);
  }
  EXPECT_GT(highest, 5.9f);
  // Nothing steers during the climb, so this checks that the vehicle has stayed within 1 of the
  // centre line.
  EXPECT_LT(std::fabs(positionOf("CityHatch").x), 1.0f);
}

}  // namespace
