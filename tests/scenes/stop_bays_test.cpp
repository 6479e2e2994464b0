// Every stop's bay takes every taxi of the garage: on paper (the taxi's body inside the
// bay with room on all sides) and in the physics world (the taxi put down at the bay's
// centre and heading settles with all four wheel markers inside the bay's volume, and
// the bay starts filling).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/town/TownPlan.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "taxi/CanavasMannager.h"
#include "taxi/Parking.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

constexpr float kSideRoom = 0.4f;  // metres each side of the body
constexpr float kEndRoom = 1.2f;   // metres before and behind it

struct Bays : GamePlaySession {
  // The taxi's body box as the scene built it (its rigid body's own collider).
  engine::Vec3 bodySize(engine::SceneObject& taxi) { return taxi.get<engine::BoxCollider>()->size; }
};

TEST_F(Bays, EveryTaxiFitsEveryBayWithRoomToSpare) {
  run("load GamePlay");
  auto& screen = *e.findBehaviour<CanavasMannager>();
  for (std::size_t n = 0; n < screen.MyPlayer.size(); ++n) {
    engine::Vec3 body = bodySize(*screen.MyPlayer[n].get());
    for (const town::Stop& s : town::gameTown().stops) {
      EXPECT_GE(s.bayHalfSize.x - body.x * 0.5f, kSideRoom) << "taxi " << n;
      EXPECT_GE(s.bayHalfSize.z - body.z * 0.5f, kEndRoom) << "taxi " << n;
    }
  }
}

TEST(StopsInTown, NoStopStandsByAFuelForecourt) {
  // The stop's shelter, sign and tree reach 10 m along the pavement from the standing
  // point; the forecourt there is at road level, open for taxis to drive in.
  for (const town::Stop& s : town::gameTown().stops)
    for (const town::FuelStation& f : town::gameTown().fuelStations) {
      float dx = std::max({f.lotMin.x - s.standingPoint.x, 0.0f, s.standingPoint.x - f.lotMax.x});
      float dz = std::max({f.lotMin.y - s.standingPoint.z, 0.0f, s.standingPoint.z - f.lotMax.y});
      EXPECT_GE(std::sqrt(dx * dx + dz * dz), 10.0f) << s.standingPoint.x << ", " << s.standingPoint.z;
    }
}

class EachTaxi : public Bays, public ::testing::WithParamInterface<int> {};

TEST_P(EachTaxi, PutDownInEveryBayAllFourWheelsAreInside) {
  int n = GetParam();
  run("pref set TaxiNumber int " + std::to_string(n));
  run("load GamePlay");
  std::string taxi = taxiName(n);
  for (int i = 0; i < town::kStops; ++i) {
    const town::Stop& s = town::gameTown().stops[static_cast<std::size_t>(i)];
    std::string stop = "Stop" + std::to_string(i);
    object(stop).setActive(true);  // as the trip logic does when it assigns the stop
    run("place " + taxi + " " + std::to_string(s.bayCenter.x) + " 0.1 " + std::to_string(s.bayCenter.z) + " " +
        std::to_string(s.heading));
    run("frames 30");
    Json bay = fields(stop + " Parking");
    bool allFour = bay["FrontLeft"].get<bool>() && bay["FrontRight"].get<bool>() && bay["BackLeft"].get<bool>() &&
                   bay["BackRight"].get<bool>();
    EXPECT_TRUE(allFour) << taxi << " at " << stop << ": " << bay.dump();
    EXPECT_GT(bay["MyFinalStopValue"].get<float>(), 0.0f) << taxi << " at " << stop;
    EXPECT_EQ(run("get ParkingBar" + std::to_string(i))["active"], true) << stop;
    object(stop).setActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Garage, EachTaxi, ::testing::Range(0, scenes::kTaxiCount),
                         [](const auto& info) { return scenes_testing::GamePlaySession::taxiName(info.param); });

}  // namespace
