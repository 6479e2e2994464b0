// Walkers on a navigation mesh built at run time: they go round what stands in the way,
// stop when disabled, follow a rebuilt mesh, survive impossible requests, and walk the
// same way in every run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "NavWorld.h"

using engine::Vec3;
using nav_testing::flatDistance;
using nav_testing::inFootprint;
using nav_testing::NavWorld;

namespace {

const Vec3 kWall{8, 2, 2};  // a low building across the walk from south to north

struct Walk : ::testing::Test, NavWorld {
  engine::NavAgent* agent = nullptr;
  void SetUp() override {
    ground(40);
    block("Building", {0, 0, 0}, kWall);
    ASSERT_TRUE(build());
    agent = &walker("Passenger", {0, 0, -8});
  }
  Vec3 at() const { return agent->object().position(); }
};

TEST_F(Walk, AgentGoesRoundABuildingToItsDestinationWithoutEnteringIt) {
  ASSERT_TRUE(agent->setDestination({0, 0, 8}));
  float widest = 0, worstHeight = 0, worstFacing = 1;
  simulate(25, [&] {
    Vec3 p = at();
    // The mesh keeps walkers about their radius (0.35 m) from walls: allow 0.25 m.
    EXPECT_FALSE(inFootprint(p, {0, 0, 0}, kWall + Vec3{0.5f, 0, 0.5f})) << p.x << " " << p.z;
    widest = std::max(widest, std::abs(p.x));
    worstHeight = std::max(worstHeight, std::abs(p.y));
    Vec3 v = agent->velocity();
    if (std::hypot(v.x, v.z) > 0.8f * agent->speed) {
      Vec3 f = agent->object().forward();
      worstFacing = std::min(worstFacing, (f.x * v.x + f.z * v.z) / std::hypot(v.x, v.z));
    }
  });
  EXPECT_LT(flatDistance(at(), {0, 0, 8}), agent->stoppingDistance + 0.06f);
  EXPECT_GT(widest, kWall.x / 2);  // it went round the end of the building
  EXPECT_LT(worstHeight, 0.02f);   // on the ground, not floating above the mesh
  EXPECT_GT(worstFacing, 0.9f);    // facing where it walks once at speed
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
  EXPECT_TRUE(e.log().allErrors().empty());
}

TEST_F(Walk, PathLengthIsLongerThanTheStraightLineAndShrinksOnTheWay) {
  agent->setDestination({0, 0, 8});
  simulate(0.1f);
  ASSERT_TRUE(agent->hasPath());
  float first = agent->remainingDistance();
  EXPECT_GT(first, 16.0f + 1.0f);  // round the building, not through it
  EXPECT_LT(first, 30.0f);
  simulate(3);
  EXPECT_LT(agent->remainingDistance(), first - 3.0f);
}

TEST_F(Walk, DisabledAgentStopsWhereItIsAndStaysWhenEnabledAgain) {
  agent->setDestination({0, 0, 8});
  simulate(3);
  agent->setEnabled(false);
  Vec3 stopped = at();
  EXPECT_GT(flatDistance(stopped, {0, 0, -8}), 1.0f);
  simulate(2);
  EXPECT_EQ(at(), stopped);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->setDestination({0, 0, 8}));  // a disabled agent does not walk
  nlohmann::ordered_json r;
  agent->report(r);
  EXPECT_EQ(r["agentEnabled"], false);
  EXPECT_EQ(r["destination"], nlohmann::ordered_json::array({0.0, 0.0, 8.0}));

  agent->setEnabled(true);  // back on the mesh, but it has forgotten its path
  simulate(1);
  EXPECT_LT(flatDistance(at(), stopped), 0.05f);
  ASSERT_TRUE(agent->setDestination({0, 0, 8}));
  simulate(20);
  EXPECT_LT(flatDistance(at(), {0, 0, 8}), 0.2f);
  EXPECT_TRUE(e.log().allErrors().empty());
}

TEST_F(Walk, InactiveObjectTakesItsAgentOffTheMesh) {
  agent->setDestination({0, 0, 8});
  simulate(2);
  agent->object().setActive(false);
  Vec3 stopped = at();
  simulate(2);
  EXPECT_EQ(at(), stopped);
}

TEST_F(Walk, RepeatingTheSameDestinationEveryFrameKeepsOnePath) {
  // The passenger script gives the destination again every frame while it walks: that
  // must not start a new path search each time.
  agent->setDestination({0, 0, 8});
  simulate(0.2f);
  int framesWithoutPath = 0;
  simulate(10, [&] {
    agent->setDestination({0, 0, 8});
    if (!agent->hasPath()) ++framesWithoutPath;
  });
  EXPECT_EQ(framesWithoutPath, 0);
  simulate(10, [&] { agent->setDestination({0, 0, 8}); });
  EXPECT_LT(flatDistance(at(), {0, 0, 8}), 0.2f);
  EXPECT_FALSE(agent->hasPath());  // arrived, and the repeats did not start it again
}

TEST_F(Walk, ObjectMovedByTheGameTakesItsAgentAlong) {
  agent->object().setPosition({10, 0, 10});
  simulate(0.1f);
  EXPECT_LT(flatDistance(at(), {10, 0, 10}), 0.05f);
  ASSERT_TRUE(agent->setDestination({10, 0, 14}));
  simulate(6);
  EXPECT_LT(flatDistance(at(), {10, 0, 14}), 0.2f);
}

TEST_F(Walk, WarpPutsTheAgentOnTheMeshAtOnce) {
  EXPECT_TRUE(agent->warp({-12, 3, 5}));  // above the ground: lands on it
  EXPECT_LT(flatDistance(at(), {-12, 0, 5}), 0.01f);
  EXPECT_NEAR(at().y, 0, 0.02f);
  EXPECT_FALSE(agent->warp({200, 0, 200}));  // far off the mesh
  EXPECT_EQ(e.log().allErrors().size(), 1u);
}

TEST_F(Walk, DestinationInsideAParkedTaxiLeadsToItsSide) {
  // The seat point lies inside the taxi's body; the passenger walks up to the door.
  const Vec3 taxi{2, 1.6f, 4.5f};
  block("Taxi", {6, 0, -8}, taxi);
  ASSERT_TRUE(build());
  ASSERT_TRUE(agent->setDestination({6, 0.8f, -8}));
  simulate(10);
  EXPECT_FALSE(inFootprint(at(), {6, 0, -8}, taxi));
  EXPECT_LT(std::abs(at().x - 6) - taxi.x / 2, 0.8f);  // right beside it
  EXPECT_LT(std::abs(at().z + 8), taxi.z / 2);
  EXPECT_NEAR(at().y, 0, 0.02f);  // beside it, not on its roof
}

TEST_F(Walk, RebuildAfterAnObstacleMovedRoutesAroundItsNewPlace) {
  auto& bus = block("Bus", {12, 0, 0}, {8, 2, 2.5f});
  ASSERT_TRUE(build());
  agent->object().setPosition({-12, 0, -8});
  agent->setDestination({-12, 0, 8});  // a clear straight walk, west of the building
  simulate(0.5f);
  bus.setPosition({-12, 1, 0});  // the bus pulls up across the walk
  ASSERT_TRUE(build());
  simulate(25, [&] { EXPECT_FALSE(inFootprint(at(), {-12, 0, 0}, {8, 2, 2.5f})); });
  EXPECT_LT(flatDistance(at(), {-12, 0, 8}), 0.2f);
}

// A rebuild on a worker leaves the walkers on the old tiles until the new ones are taken
// (at the next frame, or once ready), then routes them round the bus all the same.
struct WorkerWalk : Walk, ::testing::WithParamInterface<engine::TileLanding> {};

TEST_P(WorkerWalk, RebuildOffTheFrameKeepsTheOldTilesUntilTheNewOnesAreTaken) {
  e.subsystem<engine::Navigation>()->setTileLanding(GetParam());
  auto waitForTiles = [&] {
    for (int i = 0; i < 5000 && surface->lastBuild().tilesPending > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the worker's own time
      simulate(1 / 60.0f);
    }
    ASSERT_EQ(surface->lastBuild().tilesPending, 0);
  };
  auto& bus = block("Bus", {12, 0, 0}, {8, 2, 2.5f});
  ASSERT_TRUE(build());
  waitForTiles();
  agent->object().setPosition({-12, 0, -8});
  agent->setDestination({-12, 0, 8});
  simulate(0.5f);
  bus.setPosition({-12, 1, 0});
  ASSERT_TRUE(build());
  const engine::NavBuildStats& last = surface->lastBuild();
  EXPECT_GT(last.tilesRebuilt, 0);
  EXPECT_EQ(last.tilesPending, last.tilesRebuilt) << "none of them built in the frame";
  EXPECT_TRUE(last.ok) << "the old tiles still hold the walk";
  if (GetParam() == engine::TileLanding::AtTheNextFrame) {
    simulate(1 / 60.0f);
    EXPECT_EQ(surface->lastBuild().tilesPending, 0) << "taken at the next frame";
  }
  waitForTiles();
  simulate(25, [&] { EXPECT_FALSE(inFootprint(at(), {-12, 0, 0}, {8, 2, 2.5f})); });
  EXPECT_LT(flatDistance(at(), {-12, 0, 8}), 0.2f);
  EXPECT_TRUE(e.log().allErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Landings, WorkerWalk,
                         ::testing::Values(engine::TileLanding::AtTheNextFrame, engine::TileLanding::WhenReady),
                         [](const auto& info) {
                           return info.param == engine::TileLanding::WhenReady ? "WhenReady" : "AtTheNextFrame";
                         });

TEST(NavDeterminism, TwoRunsWalkExactlyAlike) {
  auto run = [] {
    NavWorld w;
    w.ground(40);
    w.block("Building", {0, 0, 0}, kWall);
    w.build();
    std::vector<engine::NavAgent*> crowd;
    for (int i = 0; i < 6; ++i) {
      float x = -5.0f + 2.0f * static_cast<float>(i);
      crowd.push_back(&w.walker("P" + std::to_string(i), {x, 0, i % 2 ? -8.0f : 8.0f}));
      crowd.back()->setDestination({-x, 0, i % 2 ? 8.0f : -8.0f});  // crossing paths
    }
    std::vector<Vec3> track;
    w.simulate(15, [&] {
      for (auto* a : crowd) track.push_back(a->object().position());
    });
    return track;
  };
  std::vector<Vec3> first = run(), second = run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
}

TEST(NavTrouble, NoMeshOrOffMeshDestinationLeavesTheAgentStandingWithOneErrorLine) {
  NavWorld w;
  w.ground(40);
  auto& a = w.walker("Passenger", {0, 0, 0});
  w.simulate(0.5f, [&] { EXPECT_FALSE(a.setDestination({5, 0, 5})); });  // not built yet
  EXPECT_EQ(a.object().position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(w.e.log().allErrors().size(), 1u);

  ASSERT_TRUE(w.build());
  w.simulate(0.5f, [&] { EXPECT_FALSE(a.setDestination({300, 0, 300})); });  // far off it
  EXPECT_LT(flatDistance(a.object().position(), {0, 0, 0}), 0.01f);
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(w.e.log().allErrors().size(), 2u);

  EXPECT_TRUE(a.setDestination({5, 0, 5}));  // a good destination clears the trouble
  w.simulate(6);
  EXPECT_LT(flatDistance(a.object().position(), {5, 0, 5}), 0.2f);
}

TEST(NavTrouble, SurfaceDestroyedUnderWalkingAgentsStopsThem) {
  NavWorld w;
  w.ground(40);
  w.build();
  auto& a = w.walker("Passenger", {0, 0, 0});
  a.setDestination({10, 0, 10});
  w.simulate(1);
  w.e.destroy(*w.groundObject);
  w.simulate(0.1f);
  Vec3 stopped = a.object().position();
  w.simulate(1);
  EXPECT_EQ(a.object().position(), stopped);
  EXPECT_FALSE(a.hasPath());
}

TEST(NavTrouble, WithoutANavigationSubsystemNothingHappens) {
  NavWorld w(false);
  auto& surface = w.ground(40);
  auto& a = w.walker("Passenger", {1, 0, 1});
  EXPECT_FALSE(surface.build());
  EXPECT_FALSE(a.setDestination({5, 0, 5}));
  EXPECT_FALSE(a.warp({2, 0, 2}));
  w.simulate(1);
  EXPECT_EQ(a.object().position(), (Vec3{2, 0, 2}));
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.velocity(), Vec3{});
}

}  // namespace
