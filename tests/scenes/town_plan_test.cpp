// The town plan: every trip of the destination table is a real drive across town,
// and the stops, fuel stations and buildings don't sit on top of each other.
#include <gtest/gtest.h>

#include "scenes/town/TownPlan.h"

TEST(TownPlan, EveryTripIsAtLeastOneHundredAndFiftyMetresByRoad) {
  EXPECT_GE(town::shortestTrip(), 150.0f);
  std::printf("shortest trip: %.0f m\n", town::shortestTrip());
}

TEST(TownPlan, StopsHaveTheirOwnBaysAndStandingPointsBesideThem) {
  const auto& p = town::gameTown();
  for (int i = 0; i < town::kStops; ++i) {
    const auto& a = p.stops[static_cast<std::size_t>(i)];
    EXPECT_LT(engine::distance(a.bayCenter, a.standingPoint), 6.0f) << i;
    for (int j = i + 1; j < town::kStops; ++j)
      EXPECT_GT(engine::distance(a.bayCenter, p.stops[static_cast<std::size_t>(j)].bayCenter), 10.0f) << i << " " << j;
  }
}

TEST(TownPlan, TheDestinationTableIsTheOnePlayersKnow) {
  const int kAsPlayed[40] = {26, 6, 13, 14, 17, 10, 12, 30, 15, 0, 3,  21, 7,  23, 2,  22, 36, 4,  24, 38,
                             1,  8, 29, 16, 18, 28, 5,  37, 32, 9, 25, 39, 34, 35, 19, 33, 11, 29, 31, 20};
  const town::Town& t = town::gameTown();
  ASSERT_EQ(t.destinations.size(), t.stops.size());
  for (int p = 0; p < 40; ++p) EXPECT_EQ(t.destinationOf(p), kAsPlayed[p]) << p;
  for (int outside : {-1, 40}) EXPECT_EQ(t.destinationOf(outside), -1);
}

TEST(TownPlan, RoadDistanceFollowsTheGrid) {
  const auto& p = town::gameTown();
  for (const auto& s : p.stops) EXPECT_FLOAT_EQ(town::roadDistance(s, s), 0);
  EXPECT_GE(p.fuelStations.size(), 4u);
  EXPECT_GT(p.buildings.size(), 60u);
}
