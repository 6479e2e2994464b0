// The route along the lanes of a town of 3 x 3 roads (centre lines at -64, 0 and 64):
// from a taxi's place and heading to a place in a kerb lane, the route lies on the lanes,
// runs each lane its own way, never crosses a block, ends at the place and turns where
// it must. Lanes, east-bound on the road at z = -64: driving z = -65.9, kerb z = -69.4.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/town/LaneRoute.h"
#include "scenes/town/TownPlan.h"

namespace {

using engine::Vec3;
using town::Lane;

struct Case {
  const char* name;
  Vec3 from, forward, to;
  std::vector<bool> turns;  // left (true) or right, in order; checked when `allTurns`
  bool allTurns;
  float shortest, longest;  // the route's length, metres
  const char* told;         // what the driver is told at the start
};

const Case kCases[] = {
    {"ahead in its own lane", {-50, 0, -65.9f}, {1, 0, 0}, {40, 0, -69.4f}, {}, true, 90, 95, "Destination ahead"},
    {"round the corner to the left",
     {-50, 0, -65.9f},
     {1, 0, 0},
     {69.4f, 0, 30},
     {true},
     true,
     205,
     215,
     "Turn left \u00b7 110 m"},
    {"round the corner to the right",
     {-50, 0, -1.9f},
     {1, 0, 0},
     {-5.4f, 0, -30},
     {false},
     true,
     70,
     90,
     "Turn right \u00b7 40 m"},
    // No U-turns: these go round a block.
    {"behind it in its own lane",
     {-20, 0, -65.9f},
     {1, 0, 0},
     {-30, 0, -69.4f},
     {true, true, true},
     false,
     240,
     300,
     nullptr},
    {"across the road", {-50, 0, -65.9f}, {1, 0, 0}, {-40, 0, -58.6f}, {true}, false, 300, 350, nullptr},
    // Facing the other way it starts in the lane that runs its way.
    {"facing west", {-50, 0, -62.1f}, {-1, 0, 0}, {40, 0, -69.4f}, {}, false, 150, 330, nullptr},
};

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A lane's piece that `a`-`b` lies along, running its way.
bool alongALane(const std::vector<Lane>& lanes, Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  float len = engine::length(d);
  for (const Lane& l : lanes)
    for (std::size_t i = 0; i + 1 < l.points.size(); ++i) {
      Vec3 p = l.points[i], q = l.points[i + 1], e = q - p;
      float el = engine::length(e);
      if (el <= 0 || engine::dot(d, e) < 0.999f * len * el) continue;
      auto on = [&](Vec3 x) {
        float t = engine::dot(x - p, e) / (el * el);
        return t > -1e-3f && t < 1 + 1e-3f && engine::distance(x, p + e * t) < 0.02f;
      };
      if (on(a) && on(b)) return true;
    }
  return false;
}

// Or a lane change: across from a lane's start to the start of the lane beside it.
bool aLaneChange(const std::vector<Lane>& lanes, Vec3 a, Vec3 b) {
  for (const Lane& l : lanes)
    for (int n : l.beside)
      if (engine::distance(l.points.front(), a) < 0.02f &&
          engine::distance(lanes[static_cast<std::size_t>(n)].points.front(), b) < 0.02f)
        return true;
  return false;
}

class LaneRoute : public ::testing::TestWithParam<Case> {};

TEST_P(LaneRoute, FollowsTheLanesTheirWayRoundTheBlocksToThePlace) {
  const Case& c = GetParam();
  town::Roads roads;
  roads.count = 3;
  std::vector<Lane> lanes = town::laneGraph(roads);
  std::vector<town::Block> blocks = town::blocksBetween(roads);
  StreetRoute route = town::laneRoute(lanes, c.from, c.forward, c.to);
  ASSERT_FALSE(route.empty());
  EXPECT_LT(flatDistance(route.points.front(), c.from), 4.0f) << "starts by the taxi";
  EXPECT_LT(flatDistance(route.points.back(), c.to), 0.01f) << "ends at the place";
  float length = 0;
  for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
    Vec3 a = route.points[i], b = route.points[i + 1];
    length += flatDistance(a, b);
    EXPECT_TRUE(alongALane(lanes, a, b) || aLaneChange(lanes, a, b))
        << "piece " << i << " (" << a.x << ", " << a.z << ") -> (" << b.x << ", " << b.z << ")";
    for (float t = 0; t <= 1; t += 0.1f) {
      Vec3 p = engine::lerp(a, b, t);
      for (const town::Block& k : blocks)
        EXPECT_FALSE(std::fabs(p.x - k.center.x) < k.size * 0.5f && std::fabs(p.z - k.center.z) < k.size * 0.5f)
            << "crosses the block at (" << k.center.x << ", " << k.center.z << ")";
    }
  }
  EXPECT_GE(length, c.shortest);
  EXPECT_LE(length, c.longest);
  std::vector<bool> turns;
  for (const RouteTurn& t : route.turns) turns.push_back(t.left);
  if (c.allTurns) {
    EXPECT_EQ(turns, c.turns);
  } else {
    ASSERT_GE(turns.size(), c.turns.size());
    for (std::size_t i = 0; i < c.turns.size(); ++i) EXPECT_EQ(turns[i], c.turns[i]) << "turn " << i;
  }
  if (c.told) {
    float off = 0;
    EXPECT_EQ(route.nextTurn(route.along(c.from, off)), c.told);
  }
}

INSTANTIATE_TEST_SUITE_P(Trips, LaneRoute, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(StreetRoute, TellsTheNextTurnInTensOfMetresThenTheDestination) {
  StreetRoute r;
  r.points = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 50}};
  r.turns = {{100, false}, {200, false}};
  struct {
    float at;
    const char* told;
  } const rows[] = {{0, "Turn right \u00b7 100 m"},
                    {58, "Turn right \u00b7 40 m"},
                    {99, "Turn right \u00b7 10 m"},
                    {101, "Turn right \u00b7 100 m"},
                    {201, "Destination ahead"}};
  for (const auto& row : rows) EXPECT_EQ(r.nextTurn(row.at), row.told) << row.at;
  float off = 0;
  EXPECT_NEAR(r.along({103, 0, 80}, off), 220, 1e-3f);
  EXPECT_NEAR(off, 3, 1e-3f);
  std::vector<Vec3> left = r.from(150);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_NEAR(left.front().x, 50, 1e-3f);
  EXPECT_NEAR(left.back().z, 50, 1e-3f);
}

}  // namespace
