// A whole passenger trip as a player plays it: the first call 15 s into the run with the
// music silent, accepting it, the stop with its arrow, guide line and countdown, parking
// in the bay, the doors and the door camera, the passenger walking to the taxi on the
// navigation mesh and sitting down, the destination from the table, the drop-off and
// walk-out, the fare with its interstitial and complete panel, and the next call.
#include <cmath>
#include <string>
#include <vector>

#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;
using taxi_testing::Json;

float flatDistance(const Json& a, const Json& b) {
  return std::hypot(a[0].get<float>() - b[0].get<float>(), a[2].get<float>() - b[2].get<float>());
}

struct PassengerTrip : GamePlaySession {
  void SetUp() override {
    GamePlaySession::SetUp();
    play({"pref set MyMusicValue float 0.8", "pref set MySoundValue float 1", "pref set TotalCoins int 50"});
  }
  std::string stop(int i) { return "Stop" + std::to_string(i); }
  std::string passenger() { return "Passenger" + std::to_string(field("index").get<int>()); }
  // The vibration motor's pulses since the last look, in milliseconds.
  std::vector<int> pulses() { return run("pulses")["pulses"].get<std::vector<int>>(); }
  std::string arrowTarget() {
    Json target = run("inspect TaxiArrow MyArrow")["fields"]["target"];
    return target.is_null() ? "" : target.get<std::string>();
  }
  // Runs frames until `done` holds, at most `seconds`; false if it never did.
  template <class F>
  bool within(float seconds, F done) {
    for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
      run("frames 1");
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(PassengerTrip, FromTheFirstCallToTheNextOne) {
  startTheRun();
  EXPECT_NEAR(get("TaxiClassic")["position"][0].get<float>(), -35, 0.01f);  // the run starts at the start point
  EXPECT_FALSE(flag("Timmer").get<bool>());
  EXPECT_FALSE(shown("Timmer"));
  EXPECT_EQ(prefInt("ParkingValue"), 0);

  // ---- The call, 15 s after the set-up ----
  run("seconds 13.4");  // 14.9 s into the run
  EXPECT_FALSE(shown("CallingPessangerPannel"));
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  run("seconds 0.2");
  ASSERT_TRUE(shown("CallingPessangerPannel"));
  EXPECT_FLOAT_EQ(musicVolume(), 0);

  // ---- Accepting: the stop, the passenger, arrow, guide line, countdown ----
  run("click AcceptCallBtn");
  int p = field("indexP").get<int>();
  ASSERT_GE(p, 0);
  ASSERT_LE(p, 38);
  EXPECT_LE(field("index").get<int>(), 1);
  std::string who = passenger();
  EXPECT_FALSE(shown("CallingPessangerPannel"));
  EXPECT_TRUE(shown(stop(p)));
  EXPECT_TRUE(shown(who));
  EXPECT_EQ(get(who)["position"], get("StandingPoint" + std::to_string(p))["position"]);
  EXPECT_EQ(run("inspect " + who + " HumanMove")["fields"]["EndPosition"], "SeatPoint");
  EXPECT_TRUE(shown("TaxiArrow"));
  EXPECT_EQ(arrowTarget(), stop(p));
  EXPECT_TRUE(shown("Timmer"));
  EXPECT_TRUE(flag("Timmer").get<bool>());
  EXPECT_EQ(sounds(), (std::vector<std::string>{"ring", "waiting"})) << "the call rang, the passenger waits";
  run("frames 1");
  Json line = get("GuideLine");
  EXPECT_TRUE(line["lineEnabled"].get<bool>());
  EXPECT_EQ(line["linePoints"][0], get("TaxiClassic")["position"]);
  EXPECT_EQ(line["linePoints"][1], get(stop(p))["position"]);
  EXPECT_EQ(line["lineColor"], Json::array({1.0f, 0.92156863f, 0.015686275f, 1.0f}));
  EXPECT_EQ(line["lineWidth"], 10);
  EXPECT_EQ(textOf("TimerText"), "2:59");  // the first trip of a run starts from 2:60
  run("seconds 5");
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);  // back 5 s after accepting

  // ---- Parking in the stop's bay ----
  pulses();
  parkIn(p);
  ASSERT_TRUE(within(8, [&] { return prefInt("ParkingValue") == 1; }));
  EXPECT_EQ(pulses(), std::vector<int>{25}) << "a short pulse for the completed bay";
  EXPECT_FALSE(shown(stop(p)));
  EXPECT_TRUE(shown("DoorPannel"));
  EXPECT_TRUE(shown("OpenDoorParkBtn"));
  EXPECT_FALSE(shown("TaxiArrow"));
  EXPECT_TRUE(kinematic());
  EXPECT_TRUE(shown("DoorCamera"));
  EXPECT_EQ(get("DoorCamera")["parent"], "DoorCameraPos");
  EXPECT_FALSE(shown("MainCamera"));
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_FALSE(shown("Timmer"));
  EXPECT_FALSE(flag("Timmer").get<bool>());
  EXPECT_TRUE(get("GuideLine")["lineEnabled"].get<bool>());  // still on the pickup stop
  Json stoppedAt = run("flags");
  run("seconds 1");
  EXPECT_FALSE(shown("CloseDoorParkBtn"));  // nobody sits down before the doors open
  EXPECT_TRUE(get("SeatPoint")["colliderEnabled"].get<bool>());
  EXPECT_EQ(run("flags")["seconds"], stoppedAt["seconds"]);  // the countdown stands still
  EXPECT_EQ(run("flags")["miliSec"], stoppedAt["miliSec"]);

  // ---- Boarding: the doors open and the passenger walks up and sits down ----
  run("click OpenDoorParkBtn");
  EXPECT_TRUE(flag("IsHumanMove").get<bool>());
  EXPECT_FALSE(shown("OpenDoorParkBtn"));
  EXPECT_TRUE(get("TaxiClassic")["params"]["OpenDoor"].get<bool>());
  EXPECT_EQ(sounds(), std::vector<std::string>{"door"});
  Json standing = get(who)["position"];
  bool walked = false;
  ASSERT_TRUE(within(10, [&] {
    Json figure = get(who);
    if (figure["parent"] == "SeatPoint") return true;
    if (figure["params"].value("Walk", false)) walked = true;
    EXPECT_NEAR(figure["position"][1].get<float>(), 0, 0.05f) << "walks on the ground";
    float fromTaxi = figure["position"][0].get<float>() - get("TaxiClassic")["position"][0].get<float>();
    EXPECT_GT(fromTaxi, 0.9f) << "round the parked taxi, never through it";
    return false;
  }));
  EXPECT_TRUE(walked);
  Json seated = get(who);
  EXPECT_EQ(seated["position"], get("SeatPoint")["position"]);
  EXPECT_TRUE(seated["params"]["Sit"].get<bool>());
  EXPECT_FALSE(seated["params"]["Walk"].get<bool>());
  EXPECT_FALSE(seated["agentEnabled"].get<bool>());
  EXPECT_FALSE(flag("IsHumanMove").get<bool>());
  EXPECT_FALSE(get("SeatPoint")["colliderEnabled"].get<bool>());
  EXPECT_TRUE(shown("CloseDoorParkBtn"));
  EXPECT_GT(flatDistance(standing, seated["position"]), 1.5f);

  run("click CloseDoorParkBtn");
  EXPECT_EQ(sounds(), std::vector<std::string>{"door"});
  EXPECT_FALSE(shown("DoorPannel"));
  EXPECT_TRUE(get("TaxiClassic")["params"]["CloseDoor"].get<bool>());

  // ---- 3 s later: the destination from the table ----
  run("seconds 2.9");
  EXPECT_FALSE(shown("GamePlayPannel"));
  run("seconds 0.2");
  int d = taxi_testing::destinationOf(p);
  EXPECT_TRUE(shown(stop(d)));
  EXPECT_EQ(arrowTarget(), stop(d));
  EXPECT_TRUE(shown("TaxiArrow"));
  EXPECT_EQ(field("LineTransformTwo"), stop(d));
  EXPECT_EQ(run("inspect " + who + " HumanMove")["fields"]["EndPosition"], "StandingPoint" + std::to_string(d));
  EXPECT_TRUE(shown("GamePlayPannel"));
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_FALSE(shown("DoorCamera"));
  EXPECT_FALSE(kinematic());
  EXPECT_FALSE(get("TaxiClassic")["params"]["OpenDoor"].get<bool>());
  EXPECT_TRUE(shown("Timmer"));
  EXPECT_TRUE(flag("Timmer").get<bool>());
  EXPECT_EQ(sounds(), std::vector<std::string>{"where_to"});
  run("seconds 2.1");
  auto said = sounds();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("take_me_", 0), 0u) << said[0];

  // ---- The drop-off ----
  pulses();
  parkIn(d);
  ASSERT_TRUE(within(8, [&] { return prefInt("ParkingValue") == 0; }));
  EXPECT_EQ(pulses(), std::vector<int>{25});
  EXPECT_FALSE(shown(stop(d)));
  EXPECT_TRUE(kinematic());
  EXPECT_EQ(sounds(), std::vector<std::string>{"arrival"});
  EXPECT_TRUE(shown("DoorPannel"));
  EXPECT_TRUE(shown("OpenDoorFinalBtn"));
  EXPECT_TRUE(shown("DoorCamera"));
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_FALSE(flag("Timmer").get<bool>());
  EXPECT_EQ(get(who)["parent"], "SeatPoint");  // rode along

  run("click OpenDoorFinalBtn");
  EXPECT_EQ(get(who)["parent"], nullptr);
  EXPECT_TRUE(get(who)["agentEnabled"].get<bool>());
  EXPECT_TRUE(get(who)["params"]["Walk"].get<bool>());
  EXPECT_EQ(sounds(), std::vector<std::string>{"door"});
  run("seconds 9.5");
  EXPECT_TRUE(shown(who));
  EXPECT_LT(flatDistance(get(who)["position"], get("StandingPoint" + std::to_string(d))["position"]), 0.3f);
  EXPECT_FALSE(shown("CloseDoorFinalBtn"));
  run("seconds 0.6");  // 10 s after the doors opened
  EXPECT_FALSE(shown(who));
  EXPECT_FALSE(flag("IsHumanMove").get<bool>());
  EXPECT_TRUE(shown("CloseDoorFinalBtn"));
  EXPECT_TRUE(get("SeatPoint")["colliderEnabled"].get<bool>());

  run("click CloseDoorFinalBtn");
  EXPECT_TRUE(shown("DoorPannel"));  // stays up, without buttons, until the trip completes
  EXPECT_FALSE(shown("CloseDoorFinalBtn"));

  // ---- 3 s later: the fare, then the interstitial and the complete panel ----
  pulses();
  run("seconds 3.05");
  EXPECT_EQ(pulses(), std::vector<int>{60}) << "a pulse for the fare";
  EXPECT_EQ(prefInt("TotalCoins"), 350);
  EXPECT_EQ(prefInt("TotalTripTime"), 1);
  EXPECT_EQ(prefInt("JobMoney"), 200);
  EXPECT_EQ(prefInt("TimeBonuce"), 100);
  EXPECT_EQ(prefInt("TotalRevenue"), 300);
  EXPECT_EQ(textOf("CompleteInfoText0"), "1");
  EXPECT_EQ(textOf("CompleteInfoText1"), "200");
  EXPECT_EQ(textOf("CompleteInfoText2"), "100");
  EXPECT_EQ(textOf("CompleteInfoText3"), "300");
  EXPECT_EQ(get("NextBtn")["sprite"], "ui/next_plate");
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_FALSE(panelParameter("GamePlayPannel"));
  EXPECT_FALSE(shown("DoorPannel"));
  EXPECT_FALSE(shown("TaxiArrow"));
  EXPECT_FALSE(get("GuideLine")["lineEnabled"].get<bool>());
  EXPECT_FALSE(kinematic());
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_EQ(prefInt("InterstialAdType"), 4);
  EXPECT_FALSE(shown("CompletePannel"));
  ASSERT_TRUE(within(4, [&] { return fullscreen() == "interstitial"; }));
  ASSERT_TRUE(within(4, [&] { return shown("CompletePannel"); }));
  EXPECT_TRUE(panelParameter("CompletePannel"));
  EXPECT_EQ(largeBanner(), "shown");
  EXPECT_EQ(textOf("CoinText"), "350");  // the run is live: the coin texts follow

  // ---- Continue: 2:30 on the countdown and the next call 20 s later ----
  run("click NextBtn");
  EXPECT_EQ(largeBanner(), "hidden");
  EXPECT_FALSE(shown("CompletePannel"));
  EXPECT_TRUE(shown("GamePlayPannel"));
  EXPECT_TRUE(panelParameter("GamePlayPannel"));
  EXPECT_FALSE(panelParameter("CompletePannel"));
  EXPECT_FALSE(shown("Timmer"));
  Json f = run("flags");
  EXPECT_EQ(f["minutes"], 2);
  EXPECT_EQ(f["seconds"], 30);
  EXPECT_FALSE(f["Timmer"].get<bool>());
  EXPECT_FALSE(f["DrawLineBool"].get<bool>());
  EXPECT_EQ(prefInt("ParkingValue"), 0);
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  run("seconds 19.9");
  EXPECT_FALSE(shown("CallingPessangerPannel"));
  run("seconds 0.2");
  EXPECT_TRUE(shown("CallingPessangerPannel"));
  Json log = run("log");
  EXPECT_TRUE(log["error"].empty()) << log.dump();
}

// The vibration goes with the sound: the sound slider down, the bay completes without a pulse.
TEST_F(PassengerTrip, NoPulseWithTheSoundOff) {
  play({"pref set MySoundValue float 0"});
  startTheRun();
  acceptTheFirstCall();
  int p = field("indexP").get<int>();
  pulses();
  parkIn(p);
  ASSERT_TRUE(within(8, [&] { return prefInt("ParkingValue") == 1; }));
  EXPECT_EQ(run("engine")["listenerVolume"], 0);
  EXPECT_EQ(pulses(), std::vector<int>{});
}

TEST_F(PassengerTrip, ADeclinedCallRingsAgainFortySecondsLater) {
  startTheRun();
  run("seconds 13.6");
  ASSERT_TRUE(shown("CallingPessangerPannel"));
  run("click DeclineCallBtn");
  EXPECT_FALSE(shown("CallingPessangerPannel"));
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  EXPECT_FALSE(flag("Timmer").get<bool>());
  run("seconds 39.9");
  EXPECT_FALSE(shown("CallingPessangerPannel"));
  run("seconds 0.2");
  EXPECT_TRUE(shown("CallingPessangerPannel"));
}

TEST_F(PassengerTrip, OnlyAPassengerSitsDownOnTheSeat) {
  startTheRun();
  acceptTheFirstCall();
  int p = field("indexP").get<int>();
  parkIn(p);
  ASSERT_TRUE(within(8, [&] { return prefInt("ParkingValue") == 1; }));
  // A car pulls up against the kerb side of the parked taxi, into the seat's trigger.
  Json at = get("TaxiClassic")["position"];
  run("place TrafficCar " + std::to_string(at[0].get<float>() + 1.9f) + " 0.05 " + std::to_string(at[2].get<float>()) +
      " 0");
  run("seconds 1");
  EXPECT_FALSE(shown("CloseDoorParkBtn"));
  EXPECT_TRUE(get("SeatPoint")["colliderEnabled"].get<bool>());
  EXPECT_TRUE(get("OpenDoorParkBtn")["active"].get<bool>());
}

}  // namespace
