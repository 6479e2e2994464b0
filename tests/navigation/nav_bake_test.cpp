// Tiles baked ahead of time: a bake read back gives the mesh a build would, a town that
// changed since takes only its unchanged tiles from it, and a damaged or foreign file is
// refused with one error line while the tiles are built as before. Also the build that
// is spread over frames (the browser, without threads).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NavWorld.h"
#include "platform/recast/nav_baked_tiles.h"

using engine::Vec3;
using nav_testing::flatDistance;
using nav_testing::inFootprint;
using nav_testing::NavWorld;

namespace {

// Width, height and depth in metres. Centred on the origin it covers x -5 to 5 and z -3 to 3, so
// it touches the four middle tiles, and a walk along x = 0 has to go round it.
const Vec3 kHall{10, 3, 6};

// 64 m of ground in 16 tiles of 16 m, a hall in the middle, and a walker crossing it.
struct Yard : NavWorld {
  // Can be bound in the initialiser list because the NavWorld base, which adds the navigation
  // subsystem to `e`, is constructed first.
  engine::Navigation& nav;
  engine::SceneObject* hall;
  // Leaves the surface unbuilt, so that a test can still change a frame budget, the agent radius
  // or the collecting of tiles before it calls built(). An empty path stands for no bake.
  explicit Yard(const std::filesystem::path& baked, Vec3 hallAt = {0, 0, 0}) : nav(*e.subsystem<engine::Navigation>()) {
    nav.useBakedTiles(baked);
    ground(64);
    hall = &block("Hall", hallAt, kHall);
  }
  const engine::NavBuildStats& built() {
    EXPECT_TRUE(build());
    return surface->lastBuild();
  }
  // Where a walker from the south edge to the north edge stands, every half second.
  std::vector<Vec3> walk() {
    // Each call adds a walker of its own. The 30 samples cover 15 seconds, and two yards are
    // compared by their whole tracks, so one differing step shows a differing mesh.
    auto& a = walker("Passenger", {0, 0, -20});
    a.setDestination({0, 0, 20});
    std::vector<Vec3> track;
    for (int i = 0; i < 30; ++i) {
      simulate(0.5f);
      track.push_back(a.object().position());
    }
    return track;
  }
};

struct BakeFile : ::testing::Test {
  // The test's name is part of the folder's name, which keeps the tests of this fixture out of
  // each other's files. `file` is derived from `dir` and must stay declared after it.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("nav-bake-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = dir / "town.navtiles";
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Builds the yard from scratch, keeping what it built in `file`.
  std::vector<Vec3> bake() {
    Yard y({});
    engine::NavBakedTiles tiles;
    // Has to come before built(), as the tiles are handed over while they are built.
    y.nav.keepBuiltTiles(&tiles);
    EXPECT_EQ(y.built().tilesRebuilt, 16);
    std::string error;
    EXPECT_TRUE(tiles.write(file, error)) << error;
    EXPECT_EQ(tiles.size(), 16u) << "tiles with nothing walkable are baked too";
    return y.walk();
  }
  std::string bytes() {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before a
  // Yard opens the file.
  void rewrite(const std::string& b) { std::ofstream(file, std::ios::binary | std::ios::trunc) << b; }
};

std::vector<std::string> infoLines(NavWorld& w) { return w.e.log().takeInfo(); }

bool mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(BakeFile, BakedTilesReadBackGiveTheSameMeshWithoutBuildingAny) {
  const std::vector<Vec3> built = bake();
  Yard y(file);
  const engine::NavBuildStats& s = y.built();
  EXPECT_EQ(s.tilesBaked, 16);
  EXPECT_EQ(s.tilesRebuilt, 0);
  EXPECT_EQ(y.walk(), built) << "the walker takes exactly the same steps";
  EXPECT_TRUE(y.e.log().allErrors().empty());
}

// The hall moves from z -3..3 to z 9..15, which concerns the tiles round both places; the others
// must come from the bake. The walker then starts between the two places and heads north: a stale
// baked tile would let it walk straight through the hall.
TEST_F(BakeFile, AChangedTownTakesOnlyItsUnchangedTilesFromTheBake) {
  bake();
  {
    Yard moved(file, {0, 0, 12});  // the hall stands further north than it was baked
    const engine::NavBuildStats& s = moved.built();
    EXPECT_GT(s.tilesRebuilt, 0);
    EXPECT_LE(s.tilesRebuilt, 8) << "only the tiles round the hall's old and new places";
    EXPECT_EQ(s.tilesBaked + s.tilesRebuilt, 16);
    EXPECT_TRUE(mentions(infoLines(moved), "differ from the baked ones"));
    bool entered = false;
    auto& a = moved.walker("Passenger", {0, 0, 4});
    a.setDestination({0, 0, 20});
    moved.simulate(20, [&] { entered = entered || inFootprint(a.object().position(), {0, 0, 12}, kHall); });
    EXPECT_FALSE(entered) << "the hall is a wall where it stands now";
    EXPECT_LT(flatDistance(a.object().position(), {0, 0, 20}), 0.2f);
  }
  Yard wider(file);
  // Set after the constructor has made the surface but before built(), so the build already uses
  // the new radius.
  wider.surface->agentRadius = 0.5f;  // other settings: no baked tile fits
  EXPECT_EQ(wider.built().tilesBaked, 0);
}

struct Damage {
  std::string what;
  std::function<std::string(std::string)> apply;
  std::string reason;  // part of the error line
};

TEST_F(BakeFile, ADamagedOrForeignFileIsRefusedWithOneErrorLineAndTheTilesBuilt) {
  bake();
  const std::string good = bytes();
  // Makes a damage that overwrites a single byte. The offsets used below belong to the file's
  // header layout, and each must lead to its own reason, so a change of layout has to move them
  // too.
  auto at = [](std::size_t offset, char c) {
    return [offset, c](std::string b) {
      b[offset] = c;
      return b;
    };
  };
  const std::vector<Damage> cases = {
      {"empty", [](std::string) { return std::string(); }, "not a baked tile file"},
      {"someone else's file", [](std::string) { return std::string("P6\n64 64\n255\n"); }, "not a baked tile file"},
      {"a newer format", at(8, 9), "format 9"},
      {"another tile builder", at(16, 99), "another version"},
      {"a byte flipped in a tile",
       [](std::string b) {
         // XOR changes the byte whatever its value was, where assigning a fixed value might leave
         // it as it is.
         b[b.size() / 2] ^= 0x40;
         return b;
       },
       "checksum"},
      {"cut short", [](std::string b) { return b.substr(0, b.size() - 100); }, "checksum"},
      {"bytes after the end", [](std::string b) { return b + "tail"; }, "checksum"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // Starts from the good bytes each time, so damages do not add up; the new Yard likewise brings
    // an empty log, which lets the count of one error hold for every case.
    rewrite(d.apply(good));
    Yard y(file);
    const engine::NavBuildStats& s = y.built();
    EXPECT_EQ(s.tilesRebuilt, 16);
    EXPECT_EQ(s.tilesBaked, 0);
    // An assertion rather than an expectation, because the next lines index the first error.
    ASSERT_EQ(y.e.log().allErrors().size(), 1u);
    EXPECT_NE(y.e.log().allErrors()[0].find("were refused"), std::string::npos) << y.e.log().allErrors()[0];
    EXPECT_NE(y.e.log().allErrors()[0].find(d.reason), std::string::npos) << y.e.log().allErrors()[0];
  }
}

// serialise() computes the checksum over the junk itself, so the checksum matches and the refusal
// must come from looking at the record. The refused record must not stay behind in `back`.
TEST_F(BakeFile, ARecordThatIsNoNavigationTileIsRefusedEvenWithAGoodChecksum) {
  engine::NavBakedTiles tiles;
  const unsigned char junk[64] = {'D', 'N', 'A', 'V', 7};
  tiles.add({1, 0, 0}, junk, sizeof junk);
  engine::NavBakedTiles back;
  std::string error;
  EXPECT_FALSE(back.parse(tiles.serialise(), error));
  EXPECT_NE(error.find("not a navigation tile"), std::string::npos) << error;
  EXPECT_TRUE(back.empty());
}

TEST_F(BakeFile, AMissingFileOrAFolderInItsPlace) {
  {
    Yard missing(dir / "none.navtiles");
    EXPECT_EQ(missing.built().tilesRebuilt, 16);
    EXPECT_TRUE(missing.e.log().allErrors().empty()) << "a game built without a bake works as before";
    EXPECT_TRUE(mentions(infoLines(missing), "no baked tiles"));
  }
  // Here the path exists but cannot be read as a file, which counts as an error, unlike a missing
  // bake, which is only an info line.
  Yard folder(dir);
  EXPECT_EQ(folder.built().tilesRebuilt, 16);
  EXPECT_EQ(folder.e.log().allErrors().size(), 1u);
}

// ---- Spread over frames ----

TEST(NavSlices, ABuildSpreadOverFramesEndsWithTheMeshOfABuildAtOnce) {
  std::vector<Vec3> expected;
  int tilesWithMesh = 0;
  {
    Yard whole({});
    ASSERT_EQ(whole.built().tilesPending, 0);
    tilesWithMesh = whole.surface->lastBuild().tilesWithMesh;
    expected = whole.walk();
  }

  Yard sliced({});
  sliced.nav.setFrameBudget(1e-6);  // one tile a frame
  // A copy, because the surface's own statistics change with every frame that follows.
  const engine::NavBuildStats first = sliced.built();
  // The call to build() does one tile itself, which leaves 16 - 1 = 15 for the frames.
  EXPECT_EQ(first.tilesPending, 15);
  int frames = 0;
  for (int left = first.tilesPending; left > 0; ++frames) {
    // Rounds to exactly one frame: 1/60 * 60 + 0.5 is cut to 1. The pending count must therefore
    // fall by one per turn.
    sliced.simulate(1.0f / 60);
    const int now = sliced.surface->lastBuild().tilesPending;
    EXPECT_EQ(now, left - 1);
    left = now;
  }
  EXPECT_EQ(frames, 15);
  nlohmann::ordered_json r;
  sliced.surface->report(r);
  EXPECT_EQ(r["navTilesPending"], 0);
  EXPECT_EQ(r["navMeshTiles"], tilesWithMesh);
  EXPECT_EQ(sliced.walk(), expected);
}

TEST(NavSlices, ABuildAskedForMidwayReplacesTheWorkLeft) {
  Yard y({});
  y.nav.setFrameBudget(1e-6);
  ASSERT_EQ(y.built().tilesPending, 15);
  // Three frames build three more tiles, so 12 of the 16 are still waiting when the hall moves.
  y.simulate(3.0f / 60);
  // setPosition takes the box's centre, so half the height keeps the hall standing on the ground,
  // as block() does.
  y.hall->setPosition({0, kHall.y / 2, 12});
  const engine::NavBuildStats& again = y.built();
  EXPECT_GT(again.tilesPending, 0);
  // Starting over would build one tile and leave 15 again; fewer means that earlier tiles were
  // reused.
  EXPECT_LT(again.tilesPending, 15) << "tiles built already and untouched by the move are kept";
  // 30 frames at one tile each are more than enough for the 14 tiles that can be left at most.
  y.simulate(0.5f);
  EXPECT_EQ(y.surface->lastBuild().tilesPending, 0);
  bool entered = false;
  auto& a = y.walker("Passenger", {0, 0, 4});
  a.setDestination({0, 0, 20});
  y.simulate(20, [&] { entered = entered || inFootprint(a.object().position(), {0, 0, 12}, kHall); });
  EXPECT_FALSE(entered);
  EXPECT_LT(flatDistance(a.object().position(), {0, 0, 20}), 0.2f);
}

}  // namespace
