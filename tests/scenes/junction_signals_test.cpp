// The junctions' traffic signals on the "GamePlay" screen, read through the script
// protocol as the game runs: the two roads of a crossing take turns, never both let
// through, each gets its green within a cycle, amber always comes before red and the
// junction clears (all red) before the other road goes; the lit lamps are the phase's;
// and every approach's stop line lies across its own lanes, before the crossing.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scenes/town/TownPlan.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

struct Signals : GamePlaySession {
  void SetUp() override {
    run("pref set LevelMode int 1");
    run("load GamePlay");
  }
  Json signals(const std::string& junction) { return fields(junction + " JunctionSignals"); }
};

struct Seen {
  std::string alongX, alongZ;
  bool operator!=(const Seen& o) const { return alongX != o.alongX || alongZ != o.alongZ; }
};

TEST_F(Signals, TheCrossingRoadsTakeTurnsThroughAmberAndAClearance) {
  // The first junction (by a fuel forecourt), one by the park, one on the far side of town.
  for (const std::string junction : {"Junction0", "Junction5", "Junction14"}) {
    SCOPED_TRACE(junction);
    Json f = signals(junction);
    double cycle =
        2 * (f["greenSeconds"].get<double>() + f["amberSeconds"].get<double>() + f["clearanceSeconds"].get<double>());
    ASSERT_GT(cycle, 10);
    std::vector<Seen> seen;
    std::map<std::string, int> greens;
    for (double t = 0; t < cycle * 1.25; t += 0.1) {
      f = signals(junction);
      Seen now{f["fromEast"], f["fromNorth"]};
      EXPECT_EQ(f["fromWest"], now.alongX) << "both ends of a road show the same";
      EXPECT_EQ(f["fromSouth"], now.alongZ);
      EXPECT_TRUE(now.alongX == "red" || now.alongZ == "red") << "x " << now.alongX << ", z " << now.alongZ;
      if (seen.empty() || seen.back() != now) seen.push_back(now);
      run("frames 6");
    }
    for (std::size_t i = 1; i < seen.size(); ++i) {
      const Seen &before = seen[i - 1], &after = seen[i];
      for (auto road : {&Seen::alongX, &Seen::alongZ}) {
        const std::string &was = before.*road, &is = after.*road;
        if (was == is) continue;
        // Each light comes after the one before it in green, amber, red.
        const std::string comesAfter = is == "red" ? "amber" : is == "amber" ? "green" : "red";
        EXPECT_EQ(was, comesAfter) << "a road's light went from " << was << " to " << is;
        if (is != "green") continue;
        EXPECT_TRUE(before.alongX == "red" && before.alongZ == "red") << "the junction cleared first";
        ++greens[road == &Seen::alongX ? "x" : "z"];
      }
    }
    EXPECT_GE(greens["x"] + (seen.front().alongX == "green"), 1) << "the road along x had its green";
    EXPECT_GE(greens["z"] + (seen.front().alongZ == "green"), 1) << "the road along z had its green";
  }
}

TEST_F(Signals, TheLampsLitAreThoseOfThePhase) {
  // The first junction's lamps, one object per phase (both clearances share theirs).
  for (int step = 0; step < 40; ++step) {
    Json f = fields("JunctionSignals");
    int phase = f["phase"];
    std::string lit = f["lamps"][phase];
    for (int i = 0; i < static_cast<int>(f["lamps"].size()); ++i) {
      bool on = run("get JunctionSignals.lamps[" + std::to_string(i) + "]")["activeInHierarchy"];
      EXPECT_EQ(on, f["lamps"][i] == lit) << "phase " << phase << ", lamps " << i;
    }
    run("seconds 1");
  }
}

// Each approach and the way its cars travel (x, z).
struct ApproachCase {
  const char* name;
  int index;  // in stopLines
  float travelX, travelZ;
};

TEST_F(Signals, EachStopLineLiesAcrossItsOwnLanesBeforeTheCrossing) {
  const ApproachCase approaches[] = {
      {"fromNorth", 0, 0, -1}, {"fromEast", 1, -1, 0}, {"fromSouth", 2, 0, 1}, {"fromWest", 3, 1, 0}};
  const float halfRoad = 7, zebraEnd = halfRoad + 3.2f;
  const std::size_t junctions = town::gameTown().signals.size();
  ASSERT_GE(junctions, 16u) << "every crossing of the town's roads";
  for (std::size_t i = 0; i < junctions; ++i) {
    const std::string junction = "Junction" + std::to_string(i);
    Json f = signals(junction);
    Pose centre = pose(junction);
    ASSERT_EQ(f["stopLines"].size(), 4u);
    for (const ApproachCase& a : approaches) {
      SCOPED_TRACE(junction + " " + a.name);
      Json line = f["stopLines"][a.index];
      float dx = line[0].get<float>() - centre.at.x, dz = line[2].get<float>() - centre.at.z;
      // Along the travel: before the junction and its zebra; across it: the right-hand half.
      float along = dx * a.travelX + dz * a.travelZ;
      float right = dx * a.travelZ - dz * a.travelX;  // the right of a travel (x, z) is (z, -x)
      EXPECT_LT(along, -zebraEnd) << "before the zebra crossing";
      EXPECT_GT(along, -zebraEnd - 2) << "at the crossing, not far back";
      EXPECT_GT(right, 1) << "across the lanes coming in (traffic keeps right)";
      EXPECT_LT(right, halfRoad) << "on the road";
    }
  }
}

}  // namespace
