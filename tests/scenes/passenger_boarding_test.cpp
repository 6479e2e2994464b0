// At every stop a passenger can board: with the taxi parked in the stop's bay and its
// doors opened (the navigation mesh rebuilt round the parked taxi), a figure standing at
// the stop's standing point is on the navigation mesh, walks to the taxi's seat point
// and sits down when it reaches the seat's trigger.
#include <algorithm>
#include <string>

#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/recast/navigation.h"
#include "scenes/town/TownPlan.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;

constexpr int kWalkFrames = 60 * 15;  // the walks are a few metres; 15 s is plenty

struct Boarding : GamePlaySession {
  engine::SceneObject* taxi = nullptr;
  engine::SceneObject* seat = nullptr;
  engine::SceneObject* figure = nullptr;

  void SetUp() override {
    run("load GamePlay");
    auto& screen = *e.findBehaviour<CanavasMannager>();
    taxi = screen.MyPlayer[0].get();
    seat = screen.MyBusEndPos[0].get();
    figure = screen.Pessangers[0].get();
  }

  // The passenger is back out of the taxi and hidden; the taxi free and its seat ready.
  void reset() {
    figure->setActive(false);
    figure->setParent(nullptr);
    figure->get<engine::NavAgent>()->setEnabled(true);
    seat->get<engine::BoxCollider>()->setEnabled(true);
    taxi->get<engine::RigidBody>()->setKinematic(false);
    MyStaticMannager::IsHumanMove = false;
  }

  // Frames until the figure sits in the taxi; -1 if it never does.
  int walkToSeat() {
    for (int f = 0; f < kWalkFrames; f += 10) {
      run("frames 10");
      if (figure->parent() == seat) return f + 10;
    }
    return -1;
  }

  // Parks at each of the first `stops` stops in turn, opens the doors and waits for the
  // passenger standing there to sit down in the taxi.
  void boardAt(int stops);
  int mostTilesPending = 0;  // the most tiles left for later frames when the doors opened
};

TEST_F(Boarding, AtEveryStopThePassengerWalksFromTheStandingPointIntoTheTaxi) { boardAt(town::kStops); }

// The town's first load takes its tiles from the bake made with the game, every one:
// a bake that drifted from the town would quietly cost the whole build again.
TEST_F(Boarding, TheFirstLoadTakesEveryTileFromTheBake) {
  const engine::NavBuildStats& s = object("Town").get<engine::NavSurface>()->lastBuild();
  EXPECT_EQ(s.tilesRebuilt, 0) << run("log").dump();
  EXPECT_EQ(s.tilesBaked, s.tiles);
  EXPECT_GT(s.tilesWithMesh, 0);
}

// The rebuild round the parked taxi goes on after the doors opened, while the passenger
// already walks: spread over the next frames without threads (the browser), on a worker
// taken at the next frame (scripts) or whenever it is ready (the player's game).
TEST_F(Boarding, ThePassengerBoardsWhileTheRebuildGoesOnOffTheFrame) {
  struct Case {
    const char* name;
    void (*set)(engine::Navigation&);
  };
  const Case cases[] = {
      {"spread over frames", [](engine::Navigation& n) { n.setFrameBudget(1e-6); }},
      {"a worker taken at the next frame",
       [](engine::Navigation& n) { n.setTileLanding(engine::TileLanding::AtTheNextFrame); }},
      {"a worker taken when ready", [](engine::Navigation& n) { n.setTileLanding(engine::TileLanding::WhenReady); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& nav = *e.subsystem<engine::Navigation>();
    nav.setFrameBudget(0);
    c.set(nav);
    mostTilesPending = 0;
    boardAt(3);
    EXPECT_GT(mostTilesPending, 0);
  }
}

void Boarding::boardAt(int stops) {
  for (int i = 0; i < stops; ++i) {
    const town::Stop& s = town::gameTown().stops[static_cast<std::size_t>(i)];
    run("place " + taxiName(0) + " " + std::to_string(s.bayCenter.x) + " 0.1 " + std::to_string(s.bayCenter.z) + " " +
        std::to_string(s.heading));
    run("frames 30");
    run("call CanavasMannager.PessangerPickUpFunction");  // parked: the taxi is held still
    run("place Passenger0 " + std::to_string(s.standingPoint.x) + " " + std::to_string(s.standingPoint.y) + " " +
        std::to_string(s.standingPoint.z) + " 0");
    figure->setActive(true);  // as accepting a call shows the figure at the stop
    run("frames 1");          // it waits there (its first frame) before the doors open
    run("call CanavasMannager.OpenDoorParkBtnFunction");
    mostTilesPending = std::max(mostTilesPending, run("get Town")["navTilesPending"].get<int>());
    EXPECT_TRUE(figure->get<engine::NavAgent>()->warp(s.standingPoint)) << "stop " << i << ": not on the mesh";
    int frames = walkToSeat();
    EXPECT_GT(frames, 0) << "stop " << i << ": the passenger never reached the seat (stands at " << figure->position().x
                         << ", " << figure->position().z << ") " << run("log").dump();
    reset();
  }
}

}  // namespace

namespace {

// The taxi stopped short of the pickup bay with its kerb side against the waiting
// passenger: the bay is not complete, so nobody boards, and the trip stays at its pickup.
struct KerbSideAtTheStop : scenes_testing::GamePlaySession {
  void SetUp() override {
    e.random().reseed(1);
    run("pref set LevelMode int 0");
    run("load GamePlay");
    run("seconds 15.2");
    run("click AcceptCallBtn");
    passenger = "Passenger" + std::to_string(fields("CanavasMannager")["index"].get<int>());
    run("place " + taxiName(0) + " -39.6 0.6 128.5 180");  // 2.2 m off the bay, touching the figure
  }
  std::string passenger;
  int parkingValue() { return run("pref get ParkingValue")["value"].get<int>(); }
};

TEST_F(KerbSideAtTheStop, ThePassengerWaitsUntilTheBayIsComplete) {
  run("seconds 3");
  ASSERT_EQ(parkingValue(), 0);
  EXPECT_TRUE(run("get " + passenger)["active"].get<bool>());
  EXPECT_TRUE(run("get " + passenger)["parent"].is_null()) << "boarded before the bay was complete";
  EXPECT_FALSE(run("get DoorPannel")["active"].get<bool>());
  EXPECT_FALSE(run("get CloseDoorParkBtn")["active"].get<bool>());
  EXPECT_TRUE(run("get CanavasMannager.MyBusEndPos[0]")["colliderEnabled"].get<bool>());

  // Parked in the bay after all: the bay completes, the doors open and the passenger
  // walks aboard, once.
  run("place " + taxiName(0) + " at MyArrow.target");
  run("seconds 8");
  ASSERT_EQ(parkingValue(), 1);
  EXPECT_FALSE(run("get CloseDoorParkBtn")["active"].get<bool>());
  run("click OpenDoorParkBtn");
  run("seconds 10");
  EXPECT_EQ(run("get " + passenger)["parent"], "SeatPoint");
  EXPECT_TRUE(run("get CloseDoorParkBtn")["active"].get<bool>());
}

}  // namespace
