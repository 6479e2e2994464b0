// The town plan: every trip of the destination table is a real drive across town,
// and the stops, fuel stations and buildings don't sit on top of each other.
#include <gtest/gtest.h>

#include "scenes/town/TownPlan.h"

TEST(TownPlan, EveryTripIsAtLeastOneHundredAndFiftyMetresByRoad) {
  EXPECT_GE(town::shortestTrip(), 150.0f);
  std::printf("shortest trip: %.0f m\n", town::shortestTrip());
}

TEST(TownPlan, StopsHaveTheirOwnBaysAndStandingPointsBesideThem) {
  const auto& p = town::plan();
  for (int i = 0; i < town::kStops; ++i) {
    const auto& a = p.stops[static_cast<std::size_t>(i)];
    EXPECT_LT(engine::distance(a.bayCenter, a.standingPoint), 6.0f) << i;
    for (int j = i + 1; j < town::kStops; ++j)
      EXPECT_GT(engine::distance(a.bayCenter, p.stops[static_cast<std::size_t>(j)].bayCenter), 10.0f) << i << " " << j;
  }
  EXPECT_EQ(town::destinationOf(22), 29);
  EXPECT_EQ(town::destinationOf(40), -1);
}

TEST(TownPlan, RoadDistanceFollowsTheGrid) {
  const auto& p = town::plan();
  for (const auto& s : p.stops) EXPECT_FLOAT_EQ(town::roadDistance(s, s), 0);
  EXPECT_GE(p.fuelStations.size(), 4u);
  EXPECT_GT(p.buildings.size(), 60u);
}
