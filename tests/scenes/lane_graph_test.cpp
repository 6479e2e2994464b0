// The town's lane graph: on grids of every size, each lane leads somewhere (no dead end),
// every lane can be reached from every other (one connected network), lanes that follow
// on meet end to start, traffic keeps to the right, and the stops' bays lie in kerb lanes
// facing the way their lane runs.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <vector>

#include "scenes/town/LaneGraph.h"
#include "scenes/town/TownPlan.h"

namespace {

using town::Lane;

// The lanes reached from lane 0, along `next` or against it.
std::vector<bool> reached(const std::vector<Lane>& lanes, bool backwards) {
  std::vector<std::vector<int>> edges(lanes.size());
  for (std::size_t a = 0; a < lanes.size(); ++a)
    for (int b : lanes[a].next)
      backwards ? edges[static_cast<std::size_t>(b)].push_back(static_cast<int>(a)) : edges[a].push_back(b);
  std::vector<bool> seen(lanes.size(), false);
  std::queue<int> todo;
  todo.push(0);
  seen[0] = true;
  while (!todo.empty()) {
    int a = todo.front();
    todo.pop();
    for (int b : edges[static_cast<std::size_t>(a)]) {
      if (seen[static_cast<std::size_t>(b)]) continue;
      seen[static_cast<std::size_t>(b)] = true;
      todo.push(b);
    }
  }
  return seen;
}

bool isBeside(const Lane& l, int n) {
  for (int b : l.beside)
    if (b == n) return true;
  return false;
}

class Grid : public ::testing::TestWithParam<int> {};

TEST_P(Grid, EveryLaneLeadsOnAndAllAreOneNetwork) {
  town::Roads roads;
  roads.count = GetParam();
  std::vector<Lane> lanes = town::laneGraph(roads);
  int segments = 2 * roads.count * (roads.count - 1) * 2;  // both ways on each road segment
  int kerbs = 0;
  for (const Lane& l : lanes) kerbs += l.kind == Lane::Kind::Kerb;
  EXPECT_EQ(kerbs, segments) << "a kerb lane beside every driving lane";
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    const Lane& l = lanes[i];
    ASSERT_GE(l.points.size(), 2u) << i;
    EXPECT_FALSE(l.next.empty()) << "lane " << i << " is a dead end";
    for (int n : l.next) {
      ASSERT_GE(n, 0);
      ASSERT_LT(static_cast<std::size_t>(n), lanes.size());
      const Lane& m = lanes[static_cast<std::size_t>(n)];
      if (isBeside(l, n)) {
        EXPECT_NE(l.kind, m.kind) << "a lane change goes between the driving and the kerb lane";
        EXPECT_NEAR(engine::distance(l.points.front(), m.points.front()), 3.5f, 1e-3f);
      } else {
        EXPECT_LT(engine::distance(l.points.back(), m.points.front()), 1e-3f) << i << " -> " << n;
        EXPECT_TRUE(l.kind == Lane::Kind::Turn || m.kind == Lane::Kind::Turn) << "segments meet through a junction";
      }
    }
  }
  for (bool backwards : {false, true}) {
    std::vector<bool> seen = reached(lanes, backwards);
    for (std::size_t i = 0; i < lanes.size(); ++i)
      EXPECT_TRUE(seen[i]) << i << (backwards ? " leads nowhere back" : "");
  }
  // Keep to the right: a lane's right side faces away from its road's centre line.
  for (const Lane& l : lanes) {
    if (l.kind == Lane::Kind::Turn) continue;
    engine::Vec3 d = l.points.back() - l.points.front(), mid = (l.points.front() + l.points.back()) * 0.5f;
    bool alongX = std::fabs(d.x) > std::fabs(d.z);
    float across = alongX ? mid.z : mid.x;
    int road = static_cast<int>(std::lround(across / town::kRoadSpacing + static_cast<float>(roads.count - 1) * 0.5f));
    float offset = across - roads.coordinate(road);  // off its road's centre line
    // Heading +x the right hand is at -z; heading +z it is at +x.
    float right = alongX ? (d.x > 0 ? -1.0f : 1.0f) : (d.z > 0 ? 1.0f : -1.0f);
    EXPECT_GT(offset * right, 1.0f);
  }
}

// (A grid of two roads each way is only the ring: without U-turns each way round is a loop
// of its own, so the smallest town has three.)
INSTANTIATE_TEST_SUITE_P(Sizes, Grid, ::testing::Values(3, 4, 6));

TEST(LaneGraph, EveryStopsBayLiesInAKerbLaneFacingItsWay) {
  const town::Town& t = town::gameTown();
  const std::vector<Lane>& lanes = t.lanes;
  ASSERT_FALSE(lanes.empty()) << "the game's town carries its lanes";
  for (std::size_t s = 0; s < t.stops.size(); ++s) {
    const town::Stop& stop = t.stops[s];
    engine::Vec3 facing{std::sin(stop.heading * engine::kDegToRad), 0, std::cos(stop.heading * engine::kDegToRad)};
    bool found = false;
    for (const Lane& l : lanes) {
      if (l.kind != Lane::Kind::Kerb) continue;
      engine::Vec3 a = l.points.front(), b = l.points.back(), d = b - a;
      float len = engine::length(d);
      engine::Vec3 u = d * (1 / len);
      float along = engine::dot(stop.bayCenter - a, u);
      engine::Vec3 off = stop.bayCenter - (a + u * along);
      if (along > 0 && along < len && engine::length(off) < 0.01f && engine::dot(u, facing) > 0.99f) found = true;
    }
    EXPECT_TRUE(found) << "stop " << s;
  }
}

}  // namespace
