// The fuel stations of the town work as a player finds them: with the tank at half, the
// stations show their markers, and a taxi that pulls onto a forecourt is held for the
// refuelling stop, gets a full tank and pays 100 coins, at every station of the town.
#include <string>

#include "scenes/town/TownPlan.h"
#include "taxi/CanavasMannager.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;

struct FuelStations : GamePlaySession {};

TEST_F(FuelStations, EveryStationRefuelsATaxiThatDrivesOntoItsForecourt) {
  run("pref set TotalCoins int 1000");
  run("load GamePlay");
  auto& screen = *e.findBehaviour<CanavasMannager>();
  const auto& stations = town::gameTown().fuelStations;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const town::FuelStation& f = stations[i];
    // On the road in front of the station, then half a tank: the stations open.
    engine::Quat turn = engine::Quat::euler(0, f.heading, 0);
    engine::Vec3 road = f.center + turn * engine::Vec3{0, 0, f.halfSize.z + 5};
    run("place " + taxiName(0) + " " + std::to_string(road.x) + " 0.1 " + std::to_string(road.z) + " " +
        std::to_string(f.heading));
    screen.FuelValues = 0.5f;
    run("frames 5");
    EXPECT_TRUE(run("get PumpFuelObjects")["activeInHierarchy"].get<bool>());
    EXPECT_TRUE(object("FuelStation" + std::to_string(i)).findChild("FuelMarker")) << "station " << i;
    EXPECT_EQ(screen.FuelValues, 0.5f) << "station " << i;
    run("place " + taxiName(0) + " " + std::to_string(f.center.x) + " 0.1 " + std::to_string(f.center.z) + " " +
        std::to_string(f.heading));
    run("frames 10");
    EXPECT_TRUE(run("get " + taxiName(0))["kinematic"].get<bool>()) << "station " << i;  // held while it fills
    run("seconds 6");
    EXPECT_EQ(screen.FuelValues, 1.0f) << "station " << i;
    EXPECT_EQ(run("pref get TotalCoins")["value"], 1000 - 100 * static_cast<int>(i + 1)) << "station " << i;
    EXPECT_FALSE(run("get " + taxiName(0))["kinematic"].get<bool>()) << "station " << i;
  }
}

}  // namespace
