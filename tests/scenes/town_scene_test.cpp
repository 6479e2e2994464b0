// The game-play screen is built from whatever town it is given: a small town of 3 x 3
// roads with four stops and a destination table of its own is laid out, ringed and
// played as the game's town is, and its trips go where its own table says.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/GamePlayScene.h"
#include "scenes/town/TownPiece.h"
#include "scenes/town/TownPlan.h"
#include "tests/scenes/GamePlaySession.h"
#include "vehicle/JunctionSignals.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

// Four blocks round a crossing, a stop on four of the roads, one signalled junction in
// the middle, no fuel stations and a two-point course.
town::Town smallTown() {
  town::Town t;
  t.roads.count = 3;
  t.blocks = town::blocksBetween(t.roads);
  t.stops = {town::stopOnRoad(t.roads, 0, true, 0, 1), town::stopOnRoad(t.roads, 1, false, 1, 0),
             town::stopOnRoad(t.roads, 2, true, 1, 0), town::stopOnRoad(t.roads, 1, true, 0, 1)};
  t.destinations = {2, 3, 1, 0};
  t.signals = {{{0, 0, 0}}};
  t.lanes = town::laneGraph(t.roads);
  float south = t.roads.coordinate(0);
  t.checkpoints = {{0, 0, south}, {t.roads.coordinate(2), 0, 0}};
  t.taxiStart = {south + town::kRoadWidth * 0.5f + 6, 0.6f, south - 1.95f};  // heading east on the south road
  t.taxiStartHeading = 90;
  return t;
}

struct SmallTown : GamePlaySession {
  town::Town plan = smallTown();
  SmallTown() {
    e.scenes().add("SmallTown", [this](engine::Engine& en) { scenes::buildTownScene(en, plan); });
  }
  engine::Vec3 at(const std::string& target) {
    Json p = run("get " + target)["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  bool shown(const std::string& target) { return run("get " + target)["activeInHierarchy"].get<bool>(); }
  // Runs up to `seconds` until `done`.
  template <class F>
  bool within(float seconds, F done) {
    for (float t = 0; t < seconds; t += 0.25f) {
      run("seconds 0.25");
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(SmallTown, IsLaidOutFromItsPlan) {
  run("load SmallTown");
  Json f = fields("CanavasMannager");
  EXPECT_EQ(f["PickupStops"].size(), 4u);
  EXPECT_EQ(f["PessangersPos"].size(), 4u);
  EXPECT_EQ(f["Destinations"], Json::array({2, 3, 1, 0}));
  for (std::size_t i = 0; i < plan.stops.size(); ++i) {
    engine::Vec3 bay = at("Stop" + std::to_string(i)), want = plan.stops[i].bayCenter;
    EXPECT_NEAR(bay.x, want.x, 0.01f) << i;
    EXPECT_NEAR(bay.z, want.z, 0.01f) << i;
  }
  EXPECT_NEAR(engine::distance(pose(taxiName(0)).at, plan.taxiStart), 0, 0.3f);
  // The ring: the barriers stand at this town's edge, not the game town's.
  float edge = 0;
  e.findObject([&](engine::SceneObject& o) {
    if (o.name() == "Barrier") edge = std::max({edge, std::fabs(o.position().x), std::fabs(o.position().z)});
    return false;
  });
  EXPECT_NEAR(edge, scenes::barrierLine(plan.roads) + 0.25f, 0.01f);
  EXPECT_LT(edge, scenes::kBarrierLine - 90);
  int junctions = 0, poles = 0;
  e.findObject([&](engine::SceneObject& o) {
    junctions += o.get<JunctionSignals>() != nullptr;
    poles += o.name() == "SignalPole";
    return false;
  });
  EXPECT_EQ(junctions, 1) << "one signalled junction";
  EXPECT_EQ(poles, 4) << "a pole on each of its corners";
}

TEST_F(SmallTown, ATripGoesWhereThisTownsTableSays) {
  run("pref set LevelMode int 0");
  run("load SmallTown");
  run("seconds 15.2");
  run("click AcceptCallBtn");
  int p = fields("CanavasMannager")["indexP"].get<int>();
  ASSERT_GE(p, 0);
  ASSERT_LT(p, 4);
  run("place " + taxiName(0) + " at MyArrow.target");
  ASSERT_TRUE(within(8, [&] { return shown("DoorPannel"); }));
  run("click OpenDoorParkBtn");
  ASSERT_TRUE(within(15, [&] { return shown("CloseDoorParkBtn"); })) << "the passenger sat down";
  run("click CloseDoorParkBtn");
  run("seconds 3.1");
  int d = plan.destinationOf(p);
  EXPECT_EQ(run("inspect MyArrow")["fields"]["target"], "Stop" + std::to_string(d));
  EXPECT_TRUE(shown("Stop" + std::to_string(d)));
}

// The build bakes each town scene's tiles into a file of its own; a town that was not
// baked reads none rather than another town's.
TEST_F(SmallTown, EachTownSceneReadsTheTilesBakedForIt) {
  auto mentions = [](const Json& lines, const std::string& part) {
    for (const auto& l : lines)
      if (l.get<std::string>().find(part) != std::string::npos) return true;
    return false;
  };
  run("log");
  run("load GamePlay");
  Json info = run("log")["info"];
  EXPECT_TRUE(mentions(info, "baked tiles read from")) << info.dump();
  EXPECT_TRUE(mentions(info, "GamePlay.navtiles")) << info.dump();
  EXPECT_FALSE(mentions(info, "differ from the baked ones")) << info.dump();
  run("load SmallTown");
  info = run("log")["info"];
  EXPECT_TRUE(mentions(info, "no baked tiles at")) << info.dump();
  EXPECT_TRUE(mentions(info, "SmallTown.navtiles")) << info.dump();
}

}  // namespace
