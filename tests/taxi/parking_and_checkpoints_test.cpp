// Parking bays counted in physics steps (one frame is one 0.02 s step here): the fill
// takes 334 steps with all four wheel markers inside, three markers or a foreign car
// fill nothing, a marker leaving starts the fill again from 0, and the trip phase in
// "ParkingValue" decides between the pickup and the destination. Checkpoints pay 10
// coins once each and hand over down the course; the finish point takes the guide line.
#include <string>

#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;
using taxi_testing::Json;

struct Bays : GamePlaySession {
  Bays() : GamePlaySession(0.02f) {}
  int p = -1;
  std::string stop;

  // A call accepted: its pickup stop is the bay under test.
  void SetUp() override {
    GamePlaySession::SetUp();
    startTheRun();
    acceptTheFirstCall();
    p = field("indexP").get<int>();
    stop = "Stop" + std::to_string(p);
    ASSERT_TRUE(shown(stop));
  }
  Json bay() { return run("inspect " + stop + " Parking")["fields"]; }
  float progress() { return bay()["MyFinalStopValue"].get<float>(); }
  std::string bar() { return "ParkingBar" + std::to_string(p); }
  // The taxi in the bay, shifted and turned: (0.5 m, 30 degrees) leaves its front-right
  // marker just outside the bay's side.
  void parkAskew(const std::string& car = "TaxiClassic") {
    Json at = get(stop)["position"];
    run("place " + car + " " + std::to_string(at[0].get<float>() + 0.5f) + " 0.05 " +
        std::to_string(at[2].get<float>()) + " 30");
  }
  // Frames (= steps) until the bay is reached, at most `limit`; -1 if it never is.
  int stepsUntilReached(int limit) {
    int before = prefInt("ParkingValue");
    for (int n = 1; n <= limit; ++n) {
      run("frames 1");
      if (prefInt("ParkingValue") != before) return n;
    }
    return -1;
  }
};

TEST_F(Bays, AllFourMarkersInsideFillTheBarIn334Steps) {
  parkIn(p);
  run("frames 1");  // the step that sees the markers arrive
  EXPECT_EQ(bay()["FrontLeft"], true);
  EXPECT_EQ(bay()["BackRight"], true);
  EXPECT_FALSE(shown(bar()));
  run("frames 1");
  EXPECT_FLOAT_EQ(progress(), 0.003f);
  EXPECT_EQ(textOf("PercantageText"), "0");
  EXPECT_TRUE(shown(bar()));
  EXPECT_FLOAT_EQ(get(bar())["fill"].get<float>(), 0.003f);
  run("frames 1");
  EXPECT_EQ(textOf("PercantageText"), "1");
  run("frames 331");  // 333 fill steps: 0.999
  EXPECT_EQ(prefInt("ParkingValue"), 0);
  EXPECT_EQ(textOf("PercantageText"), "100");
  run("frames 1");  // the 334th
  EXPECT_EQ(prefInt("ParkingValue"), 1);
  EXPECT_FALSE(shown(stop));
  EXPECT_FALSE(shown(bar()));
  EXPECT_FLOAT_EQ(progress(), 0);
  EXPECT_EQ(bay()["FrontLeft"], false);
  EXPECT_TRUE(shown("OpenDoorParkBtn"));  // the pickup
  EXPECT_FLOAT_EQ(get("EffectsSource")["volume"].get<float>(), 0.1f);
}

TEST_F(Bays, ThreeMarkersOrAForeignCarFillNothing) {
  struct Case {
    const char* what;
    bool taxiAskew, trafficInBay;
  };
  for (Case c : {Case{"three markers", true, false}, Case{"a traffic car", false, true}}) {
    SCOPED_TRACE(c.what);
    run("place TaxiClassic -35 0.05 -30 0");
    run("place TrafficCar 10 0.05 -36 0");
    run("frames 2");
    if (c.taxiAskew) parkAskew();
    if (c.trafficInBay) {
      Json at = get(stop)["position"];
      run("place TrafficCar " + std::to_string(at[0].get<float>()) + " 0.05 " + std::to_string(at[2].get<float>()) +
          " 0");
    }
    run("frames 50");
    Json flags = bay();
    EXPECT_EQ(flags["FrontRight"], false);
    EXPECT_EQ(flags["FrontLeft"], c.taxiAskew);
    EXPECT_EQ(flags["BackLeft"], c.taxiAskew);
    EXPECT_EQ(flags["BackRight"], c.taxiAskew);
    EXPECT_FLOAT_EQ(progress(), 0);
    EXPECT_FALSE(shown(bar()));
    EXPECT_EQ(prefInt("ParkingValue"), 0);
  }
}

TEST_F(Bays, AMarkerLeavingStartsTheFillAgainFromZero) {
  parkIn(p);
  run("frames 101");  // arrival, then 100 fill steps
  EXPECT_NEAR(progress(), 0.3f, 1e-4f);
  parkAskew();  // the front-right marker leaves
  run("frames 2");
  EXPECT_FLOAT_EQ(progress(), 0);
  EXPECT_FALSE(shown(bar()));
  EXPECT_EQ(bay()["FrontRight"], false);
  parkIn(p);
  EXPECT_EQ(stepsUntilReached(400), 335);  // arrival, then a full 334-step fill
}

TEST_F(Bays, TheTripPhaseChoosesTheDestinationAndIsFlippedBack) {
  run("pref set ParkingValue int 1");
  parkIn(p);
  EXPECT_EQ(stepsUntilReached(400), 335);
  EXPECT_EQ(prefInt("ParkingValue"), 0);
  EXPECT_TRUE(shown("OpenDoorFinalBtn"));  // the destination's arrival
  EXPECT_FALSE(shown("OpenDoorParkBtn"));
  EXPECT_TRUE(kinematic());
}

struct Course : GamePlaySession {};

TEST_F(Course, CheckpointsPayTenOnceEachAndTheFinishTakesTheGuideLine) {
  startTheRun();
  run("pref set TotalCoins int 7");
  EXPECT_FALSE(shown("CheckPoint2"));
  run("place TaxiClassic -35 0.05 -15 0");
  run("frames 3");
  EXPECT_EQ(prefInt("TotalCoins"), 17);
  EXPECT_FALSE(shown("CheckPoint1"));
  refused("get Ring1");  // its children are gone
  EXPECT_TRUE(shown("CheckPoint2"));
  EXPECT_EQ(sounds(), std::vector<std::string>{"checkpoint"});

  run("place TaxiClassic -35 0.05 -30 0");  // out and through the first one again
  run("frames 3");
  run("place TaxiClassic -35 0.05 -15 0");
  run("frames 3");
  EXPECT_EQ(prefInt("TotalCoins"), 17);

  EXPECT_NE(field("LineTransformTwo"), "FinishPoint");
  run("place TaxiClassic -35 0.05 0 0");
  run("frames 3");
  EXPECT_EQ(prefInt("TotalCoins"), 27);
  EXPECT_TRUE(shown("FinishPoint"));
  EXPECT_EQ(field("LineTransformTwo"), "FinishPoint");
  run("place TaxiClassic -35 0.05 15 0");  // driving into the finish does nothing by itself
  run("frames 3");
  EXPECT_EQ(prefInt("TotalCoins"), 27);
  EXPECT_TRUE(shown("FinishPoint"));
}

}  // namespace
