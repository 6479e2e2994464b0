// Building the navigation mesh: what counts as ground and as a wall, which tiles a
// change rebuilds, and what bad input does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NavWorld.h"

using engine::Vec3;
using nav_testing::flatDistance;
using nav_testing::inFootprint;
using nav_testing::NavWorld;

namespace {

// Builds small scenes, has a surface turn their colliders into a mesh, and judges most results by
// where a walker can go. A build reads the scene as it stands at that moment, so a test places its
// colliders first and builds again after a change. The tile tests share a town of 64 tiles and
// count how many a later build makes again. A refused build returns false, logs one error line and
// leaves an earlier mesh in use.
const Vec3 kTaxi{2, 1.6f, 4.5f};

// ---- What stands in the way ----

struct Blocker {
  std::string what;
  std::function<void(engine::SceneObject&)> dress;  // turns a plain static box into it
  bool isWall;
};

TEST(NavGeometry, OnlySolidStaticThingsAreWalls) {
  // Covers x -6 to 6 and z -1.5 to 1.5, right across the straight line from z = -8 to z = 8. If it
  // is a wall, the walker has to go round an end.
  const Vec3 slab{12, 1.2f, 3};
  const std::vector<Blocker> cases = {
      {"static box", [](engine::SceneObject&) {}, true},
      {"kinematic body (a parked taxi)", [](engine::SceneObject& o) { o.add<engine::RigidBody>().setKinematic(true); },
       true},
      {"trigger volume", [](engine::SceneObject& o) { o.get<engine::BoxCollider>()->isTrigger = true; }, false},
      {"body that physics moves", [](engine::SceneObject& o) { o.add<engine::RigidBody>(); }, false},
      {"disabled collider", [](engine::SceneObject& o) { o.get<engine::BoxCollider>()->setEnabled(false); }, false},
      {"inactive object", [](engine::SceneObject& o) { o.setActive(false); }, false},
      {"another walker's own collider",  // the walker itself stands aside, its collider across
       [](engine::SceneObject& o) {
         // 15 - 15 puts the collider back at x = 0, and y = 0.6 is half the slab's height, so it
         // fills the same space as in the other cases.
         o.setPosition({15, 0.6f, 0});
         o.get<engine::BoxCollider>()->center = {-15, 0, 0};
         o.add<engine::NavAgent>();
       },
       false},
  };
  for (const Blocker& c : cases) {
    SCOPED_TRACE(c.what);
    NavWorld w;
    w.ground(40);
    c.dress(w.block("Thing", {0, 0, 0}, slab));
    ASSERT_TRUE(w.build());
    auto& a = w.walker("Passenger", {0, 0, -8});
    a.setDestination({0, 0, 8});
    bool entered = false;
    // Latched, because a walker that crossed the slab is outside it again when the run ends.
    w.simulate(20, [&] { entered = entered || inFootprint(a.object().position(), {0, 0, 0}, slab); });
    EXPECT_EQ(entered, !c.isWall);
    // Holds for walls too: a walker that merely stopped in front of the slab would pass the check
    // above.
    EXPECT_LT(flatDistance(a.object().position(), {0, 0, 8}), 0.2f);
  }
}

TEST(NavGeometry, KerbIsAStepToWalkUpNotAWall) {
  NavWorld w;
  w.ground(40);
  // As wide as the ground and reaching from z = 0 to 8, so the goal at z = 6 can only be reached
  // by stepping up.
  w.block("Kerb", {0, 0, 4}, {40, 0.15f, 8});  // a pavement along the north half
  ASSERT_TRUE(w.build());
  auto& a = w.walker("Passenger", {0, 0, -6});
  a.setDestination({0, 0, 6});
  w.simulate(12);
  EXPECT_LT(flatDistance(a.object().position(), {0, 0, 6}), 0.2f);
  EXPECT_NEAR(a.object().position().y, 0.15f, 0.02f);  // standing on the pavement
}

TEST(NavGeometry, NobodyWalksOnTheRoofOrInsideOfABuilding) {
  NavWorld w;
  w.ground(60);
  // Covers -7 to 7 in x and z with its top at y = 3. The first two goals below differ only in
  // height.
  w.block("Hall", {0, 0, 0}, {14, 3, 14});
  ASSERT_TRUE(w.build());
  auto& a = w.walker("Passenger", {0, 0, -12});
  EXPECT_FALSE(a.setDestination({0, 3, 0}));  // on the roof
  EXPECT_FALSE(a.setDestination({0, 0, 0}));  // on the floor inside
  EXPECT_TRUE(a.setDestination({0, 0, 12}));  // the far side, round it
}

TEST(NavGeometry, MeshGroundWorksWhicheverWayItsTrianglesFace) {
  // The edges of triangle 0, 1, 2 have a cross product pointing down, those of 0, 2, 1 one
  // pointing up. A build that went by facing would fail one of the two rounds.
  for (bool flipped : {false, true}) {
    SCOPED_TRACE(flipped ? "clockwise from above" : "anticlockwise from above");
    NavWorld w;
    auto& g = w.e.create("Ground");
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
    mesh->indices =
        flipped ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3};
    g.add<engine::MeshCollider>().mesh = mesh;
    ASSERT_TRUE(g.add<engine::NavSurface>().build());
    auto& a = w.walker("Passenger", {-5, 0, -5});
    ASSERT_TRUE(a.setDestination({5, 0, 5}));
    w.simulate(12);
    EXPECT_LT(flatDistance(a.object().position(), {5, 0, 5}), 0.2f);
  }
}

TEST(NavGeometry, MeshWithAnIndexOutOfRangeIsLeftOutWithAnErrorLine) {
  NavWorld w;
  w.ground(40);
  auto& broken = w.e.create("Broken sign");
  auto mesh = std::make_shared<engine::TriangleMesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Three vertices allow indices 0 to 2, so 7 is past the end. The build still succeeds with the
  // ground alone.
  mesh->indices = {0, 1, 7};
  broken.add<engine::MeshCollider>().mesh = mesh;
  EXPECT_TRUE(w.build());
  ASSERT_EQ(w.e.log().allErrors().size(), 1u);
  EXPECT_NE(w.e.log().allErrors()[0].find("Broken sign"), std::string::npos);
}

TEST(NavGeometry, BadSettingsAreRefusedAndTheOldMeshKept) {
  NavWorld w;
  auto& s = w.ground(40);
  ASSERT_TRUE(w.build());
  auto& a = w.walker("Passenger", {0, 0, -5});
  // Changed only after a good build, so there is a mesh for the refused one to leave in place.
  s.cellSize = 0;
  EXPECT_FALSE(w.build());
  ASSERT_EQ(w.e.log().allErrors().size(), 1u);
  EXPECT_EQ(w.e.log().allErrors()[0], "Navigation surface 'Ground' was not built: cellSize must be between 0.05 and 2");
  EXPECT_TRUE(a.setDestination({0, 0, 5}));
  w.simulate(8);
  EXPECT_LT(flatDistance(a.object().position(), {0, 0, 5}), 0.2f);
}

TEST(NavGeometry, SurfaceTooLargeForItsTilesIsRefusedAndTheOldMeshKept) {
  NavWorld w;
  auto& s = w.ground(40);
  ASSERT_TRUE(w.build());
  w.groundObject->get<engine::BoxCollider>()->size = {3000, 0.2f, 3000};
  EXPECT_FALSE(w.build());
  EXPECT_EQ(w.e.log().allErrors().size(), 1u);
  // Added after the refusal, so its path can only come from the first build's mesh.
  auto& a = w.walker("Passenger", {0, 0, -5});
  EXPECT_TRUE(a.setDestination({0, 0, 5}));
  s.tileSize = 64;  // 47 x 47 tiles of 64 m do
  EXPECT_TRUE(w.build());
}

TEST(NavGeometry, SurfaceWithoutCollidersIsNotBuilt) {
  NavWorld w;
  auto& s = w.e.create("Empty").add<engine::NavSurface>();
  EXPECT_FALSE(s.build());
  EXPECT_EQ(w.e.log().allErrors().size(), 1u);
}

// ---- Which tiles a change rebuilds ----

// A 256 m square town from (0, 0) to (256, 256): 8 x 8 tiles of 32 m.
struct Town : NavWorld {
  engine::SceneObject* taxi;
  Town() {
    ground(256, {128, 0, 128}).tileSize = 32;
    // Its footprint is x 47 to 49, z 45.75 to 50.25, at least 13.75 m from the edges of a tile
    // that runs from 32 to 64.
    taxi = &block("Taxi", {48, 0, 48}, kTaxi);  // well inside tile (1, 1)
  }
  // Each call runs a build of its own. The check is an EXPECT because ASSERT macros need a
  // function that returns void.
  int rebuilt() {
    EXPECT_TRUE(build());
    return surface->lastBuild().tilesRebuilt;
  }
};

struct TileCase {
  std::string change;
  std::function<void(Town&)> apply;
  int tilesRebuilt;
};

TEST(NavTiles, OnlyTilesWhoseInputChangedAreRebuilt) {
  // Half the taxi's height keeps its underside at y = 0.
  auto moveTaxi = [](float x, float z) { return [x, z](Town& t) { t.taxi->setPosition({x, kTaxi.y / 2, z}); }; };
  // A tile index is the coordinate / 32, rounded down: (112, 176) is tile (3, 5), which with the
  // old (1, 1) makes 2. At (64, 64) the taxi touches (1, 1), (2, 1), (1, 2) and (2, 2); its old
  // tile is among them, hence 4 and not 5. The radius affects every tile, hence 64.
  const std::vector<TileCase> cases = {
      {"nothing", [](Town&) {}, 0},
      {"taxi moves within its tile", moveTaxi(52, 50), 1},
      {"taxi turns where it stands",
       [](Town& t) {
         t.taxi->setEuler({0, 30, 0});
       },
       1},
      {"taxi drives to another tile", moveTaxi(112, 176), 2},
      {"taxi parks where four tiles meet", moveTaxi(64, 64), 4},
      {"taxi leaves the scene", [](Town& t) { t.taxi->setActive(false); }, 1},
      {"taxi becomes a trigger", [](Town& t) { t.taxi->get<engine::BoxCollider>()->isTrigger = true; }, 1},
      {"walker radius changes", [](Town& t) { t.surface->agentRadius = 0.5f; }, 64},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.change);
    Town t;
    ASSERT_EQ(t.rebuilt(), 64);  // the first build makes every tile
    EXPECT_EQ(t.surface->lastBuild().tiles, 64);
    c.apply(t);
    EXPECT_EQ(t.rebuilt(), c.tilesRebuilt);
    EXPECT_EQ(t.rebuilt(), 0);  // and once up to date, nothing more
  }
}

TEST(NavTiles, AgentsOnUntouchedTilesWalkOnThroughARebuild) {
  Town t;
  t.build();
  auto& a = t.walker("Passenger", {200, 0, 200});
  a.setDestination({200, 0, 230});
  t.simulate(2);
  t.taxi->setPosition({52, kTaxi.y / 2, 50});
  ASSERT_EQ(t.rebuilt(), 1);
  // Asked before another frame runs, so a path that was dropped and found again later would show.
  EXPECT_TRUE(a.hasPath());
  t.simulate(25);
  EXPECT_LT(flatDistance(a.object().position(), {200, 0, 230}), 0.2f);
}

// A scene loaded again brings the same surface back: its tiles come from the last
// build, and only those a moved obstacle touches are made again.
TEST(NavTiles, TheSamePlaceLoadedAgainKeepsItsTiles) {
  Town t;
  ASSERT_EQ(t.rebuilt(), 64);
  t.e.destroy(*t.groundObject);
  // Without this frame the old ground would still be in the scene when the new one is made.
  t.simulate(1.0f / 60);  // gone at the end of the frame
  t.ground(256, {128, 0, 128}).tileSize = 32;
  t.taxi->setPosition({112, kTaxi.y / 2, 176});
  EXPECT_EQ(t.rebuilt(), 2) << "the taxi's old tile and its new one";
  EXPECT_EQ(t.surface->lastBuild().tilesWithMesh, 64);
  auto& a = t.walker("Passenger", {200, 0, 200});
  a.setDestination({200, 0, 230});
  t.simulate(25);
  EXPECT_LT(flatDistance(a.object().position(), {200, 0, 230}), 0.2f) << "agents walk on the kept tiles";
}

TEST(NavTiles, SurfaceReportsItsMesh) {
  Town t;
  t.build();
  nlohmann::ordered_json r;
  t.surface->report(r);
  EXPECT_EQ(r["navMeshBuilt"], true);
  EXPECT_EQ(r["navMeshTiles"], 64);
}

}  // namespace
