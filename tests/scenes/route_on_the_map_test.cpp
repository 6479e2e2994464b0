// The route along the streets as a player meets it: after the call is accepted the
// minimap draws the way to the pickup along the roads (many points, none in a block,
// from the taxi to the stop's bay) and the HUD tells the next turn; a taxi that leaves
// the route gets a new one from where it is. The guide line stays the straight band.
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "scenes/town/TownPlan.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using engine::Vec3;
using scenes_testing::GamePlaySession;

Vec3 vec(const curbside::Json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }
float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct RouteOnTheMap : GamePlaySession {
  void SetUp() override {
    e.random().reseed(1);
    run("pref set LevelMode int 0");
    run("load GamePlay");
    run("seconds 15.2");
    ASSERT_FALSE(run("get NextTurnLabel")["active"].get<bool>()) << "no route before a trip";
    run("click AcceptCallBtn");
    run("seconds 0.5");
  }
  std::vector<Vec3> route() {
    std::vector<Vec3> out;
    curbside::Json map = run("get MiniMap");
    for (const auto& p : map["mapRoutePoints"]) out.push_back(vec(p));
    return out;
  }
  // The route keeps to the roads: no piece of it runs through a block.
  void expectOnTheRoads(const std::vector<Vec3>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      for (float t = 0; t <= 1; t += 0.1f) {
        Vec3 p = engine::lerp(points[i], points[i + 1], t);
        for (const town::Block& k : town::gameTown().blocks)
          ASSERT_FALSE(std::fabs(p.x - k.center.x) < k.size * 0.5f && std::fabs(p.z - k.center.z) < k.size * 0.5f)
              << "piece " << i << " at (" << p.x << ", " << p.z << ") is in a block";
      }
  }
  void expectToldTheNextTurn() {
    EXPECT_TRUE(run("get NextTurnLabel")["active"].get<bool>());
    std::string told = run("get NextTurnText")["text"];
    EXPECT_TRUE(std::regex_match(told, std::regex("Turn (left|right) \u00b7 [1-9][0-9]* m|Destination ahead"))) << told;
  }
};

TEST_F(RouteOnTheMap, TheMapDrawsTheWayAlongTheRoadsAndTheHudTellsTheNextTurn) {
  std::vector<Vec3> points = route();
  ASSERT_GT(points.size(), 6u) << "a straight line is two points";
  expectOnTheRoads(points);
  Vec3 taxi = pose(taxiName(0)).at, stop = vec(run("get MyArrow.target")["position"]);
  EXPECT_LT(flatDistance(points.front(), taxi), 6.0f) << "starts at the taxi";
  EXPECT_LT(flatDistance(points.back(), stop), 0.5f) << "ends in the stop's bay";
  expectToldTheNextTurn();
  // The guide line and its arrow are as ever: a straight band from the taxi to the stop.
  curbside::Json line = run("get GuideLine");
  EXPECT_TRUE(line["lineEnabled"].get<bool>());
  EXPECT_EQ(line["linePoints"].size(), 2u);
}

TEST_F(RouteOnTheMap, ATaxiThatLeavesTheRouteGetsANewOneFromWhereItIs) {
  std::vector<Vec3> before = route();
  ASSERT_FALSE(before.empty());
  // A driving lane far from every point of the route: the taxi is put in it.
  const town::Lane* away = nullptr;
  for (const town::Lane& l : town::gameTown().lanes) {
    if (l.kind != town::Lane::Kind::Driving) continue;
    Vec3 mid = (l.points.front() + l.points.back()) * 0.5f;
    bool far = true;
    for (Vec3 p : before) far = far && flatDistance(p, mid) > 60;
    if (far) {
      away = &l;
      break;
    }
  }
  ASSERT_NE(away, nullptr);
  Vec3 mid = (away->points.front() + away->points.back()) * 0.5f, d = away->points.back() - away->points.front();
  float yaw = std::atan2(d.x, d.z) / engine::kDegToRad;
  run("place " + taxiName(0) + " " + std::to_string(mid.x) + " 0.6 " + std::to_string(mid.z) + " " +
      std::to_string(yaw));
  run("frames 2");
  std::vector<Vec3> after = route();
  ASSERT_GT(after.size(), 2u);
  EXPECT_LT(flatDistance(after.front(), mid), 6.0f) << "the new route starts where the taxi is";
  EXPECT_LT(flatDistance(after.back(), before.back()), 0.5f) << "to the same stop";
  expectOnTheRoads(after);
  expectToldTheNextTurn();
}

}  // namespace
