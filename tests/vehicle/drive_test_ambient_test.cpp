// The ambient world of the "DriveTest" track, played through the script protocol: the
// clock and sky of the day-and-night cycle, the garage's paint on the taxi, the blinking
// ramp lights, the bobbing arrow, the car parking in the lay-by, and the tree crown that
// makes way for the chase camera.
#include <string>

#include "platform/render.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "tests/vehicle/DrivingSession.h"

namespace {

using vehicle_testing::DrivingSession;
using vehicle_testing::Json;

struct TrackWorld : DrivingSession {
  void TearDown() override { engine::RenderSettings::reset(); }
  float y(const std::string& target) { return run("get " + target)["position"][1].get<float>(); }
  float z(const std::string& target) { return run("get " + target)["position"][2].get<float>(); }
};

TEST_F(TrackWorld, TheDayStartsAtTenWithItsClockAndItsSky) {
  run("load DriveTest");
  EXPECT_EQ(run("get ClockText")["text"], "10:00 AM");
  Json f = fields("DayNightSystem");
  EXPECT_EQ(f["timetext"], "ClockText");
  EXPECT_EQ(f["DayLight"], "Sun");
  EXPECT_EQ(f["star_material"], f["night"]);
  EXPECT_EQ(f["_BuildingMaterial"], Json::array({"DriveTest/RankSign"}));
  ASSERT_TRUE(engine::RenderSettings::skybox);
  EXPECT_EQ(engine::RenderSettings::skybox->name, f["day"].get<std::string>());
  run("seconds 60");  // one game hour a minute
  EXPECT_EQ(run("get ClockText")["text"], "11:00 AM");
}

TEST_F(TrackWorld, TheTaxiWearsThePaintChosenInTheGarage) {
  const scenes::TaxiLivery& classic = scenes::taxiLiveries().front();
  run("pref set TaxiNumber1ForBody int 3");
  run("pref set TaxiNumber1ForWheel int 2");
  run("load DriveTest");
  EXPECT_EQ(run("get Body")["material"], "TaxiClassic/Body");
  EXPECT_EQ(scenes::taxiBodyMaterial(0)->mainTexture->name, classic.bodyTextures[3]);
  EXPECT_EQ(scenes::taxiWheelMaterial(0)->mainTexture->name, scenes::wheelTextures()[2]);
}

TEST_F(TrackWorld, LightsBlinkTheArrowBobsAndTheCarParks) {
  run("load DriveTest");
  EXPECT_TRUE(active("RampLight"));
  run("seconds 0.5");
  EXPECT_FALSE(active("RampLight"));
  run("seconds 0.5");
  EXPECT_TRUE(active("RampLight"));

  float lowest = 100, highest = -100;
  for (int i = 0; i < 8; ++i) {
    run("seconds 0.25");
    lowest = std::min(lowest, y("FloatingArrow"));
    highest = std::max(highest, y("FloatingArrow"));
  }
  EXPECT_NEAR(lowest, 3, 0.4f);
  EXPECT_NEAR(highest, 6, 0.4f);
  EXPECT_NEAR(z("ParkingCar"), -108, 0.01f) << "in its bay after two seconds";
}

TEST_F(TrackWorld, TheTreeCrownMakesWayForTheChaseCamera) {
  run("load DriveTest");
  EXPECT_TRUE(run("get Leaves")["activeInHierarchy"].get<bool>());
  // With the taxi 8 m past the tree, the camera behind it is inside the crown.
  run("place TaxiClassic -41.5 0.05 -52 0");
  run("seconds 7");
  EXPECT_FALSE(run("get Leaves")["activeInHierarchy"].get<bool>());
  run("place TaxiClassic -40 0.05 -140 0");
  run("seconds 3");
  EXPECT_TRUE(run("get Leaves")["activeInHierarchy"].get<bool>());
}

}  // namespace
