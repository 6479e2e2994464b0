// The data a trip reads: the destination table for every pickup, and the indices that
// come from the store or the scene ("TaxiNumber", the stop and figure drawn, the lists
// of stops and texts). An index outside its list makes the operation do nothing at all,
// and nothing is ever read outside a list (the suite also runs under AddressSanitizer);
// a pickup outside the table only skips the destination, as the game has it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "taxi/CanavasMannager.h"
#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;
using taxi_testing::Json;

// Runs trips through the script protocol but also reaches the live controller in process, so a
// test can set an index or shorten a list that no command would spoil, then compare whole
// snapshots of the game around one operation.
struct TripData : GamePlaySession {
  CanavasMannager& screen() { return *CanavasMannager::MyGPMannager_Instance.get(); }

  // Everything a player or a test could see: every object's active flag, pose and
  // components, the game-state flags, the store and the pending delayed calls.
  Json everything() {
    Json out = Json::object();
    // The walk is a std::function because it calls itself for the children. Keys are full paths
    // such as "/Stops/Stop3", so objects of the same name under different parents keep separate
    // entries.
    std::function<void(engine::SceneObject&, const std::string&)> walk = [&](engine::SceneObject& o,
                                                                             const std::string& path) {
      std::string here = path + "/" + o.name();
      Json j{{"active", o.activeSelf()},
             {"position", {o.position().x, o.position().y, o.position().z}},
             {"parent", o.parent() ? o.parent()->name() : ""}};
      // Each component adds its own fields to the object's entry. The velocity is then dropped, so
      // two snapshots that differ only in a velocity compare equal.
      for (auto& c : o.components()) c->report(j);
      j.erase("velocity");
      out[here] = j;
      for (auto* child : o.children()) walk(*child, here);
    };
    for (auto* root : e->roots()) walk(*root, "");
    out["flags"] = run("flags");
    for (const char* key : {"TotalCoins", "ParkingValue", "TankFull", "InterstialAdType", "RewardedVideoType",
                            "PauseInterAd", "TotalTripTime", "ControlIndex"})
      out[key] = prefInt(key);
    // Only the number of pending calls is recorded: one scheduled or cancelled shows up, one
    // swapped for another does not.
    out["calls"] = e->delayedCalls().size();
    out["inspect"] = run("inspect CanavasMannager")["fields"];
    return out;
  }
};

TEST_F(TripData, EveryPickupLeadsToItsDestinationFromTheTable) {
  startTheRun();
  for (int p = 0; p < 40; ++p) {
    SCOPED_TRACE("pickup " + std::to_string(p));
    int d = taxi_testing::destinationOf(p);
    // Both indices are set by hand, so no call has to be drawn. The fixed figure 1 is why
    // Passenger1 is inspected below.
    screen().indexP = p;
    screen().index = 1;
    run("call CanavasMannager.SelectFinalPointFunction");
    EXPECT_TRUE(shown("Stop" + std::to_string(d)));
    // Together with the check above, this also demands that no pickup has itself as its
    // destination.
    EXPECT_FALSE(shown("Stop" + std::to_string(p)));
    EXPECT_EQ(run("inspect TaxiArrow MyArrow")["fields"]["target"], "Stop" + std::to_string(d));
    EXPECT_EQ(field("LineTransformTwo"), "Stop" + std::to_string(d));
    EXPECT_EQ(run("inspect Passenger1 HumanMove")["fields"]["EndPosition"], "StandingPoint" + std::to_string(d));
  }
}

TEST_F(TripData, EveryStopButTheLastIsDrawnAndEveryFigureButTheLast) {
  startTheRun();
  std::vector<int> stops(taxi_testing::kStops, 0), figures(3, 0);
  // 400 draws over 39 stops average about ten a stop, which makes a stop missed by chance
  // unlikely.
  for (int call = 0; call < 400; ++call) {
    run("call CanavasMannager.YesCallingBtnFunction");
    // The cast would turn an index of -1 into a huge one, so the tally relies on every call having
    // drawn a stop and a figure.
    ++stops[static_cast<std::size_t>(screen().indexP)];
    ++figures[static_cast<std::size_t>(screen().index)];
  }
  // The upper end of each draw is exclusive: stops come from 0 to 38 and figures from 0 to 1.
  EXPECT_EQ(stops[39], 0);
  EXPECT_EQ(figures[2], 0);
  for (int i = 0; i < 39; ++i) EXPECT_GT(stops[static_cast<std::size_t>(i)], 0) << "stop " << i;
  EXPECT_GT(figures[0], 0);
  EXPECT_GT(figures[1], 0);
}

TEST_F(TripData, APickupOutsideTheTableStillStartsTheCountdownLineAndArrow) {
  startTheRun();
  // The table covers pickups 0 to 39, so these are the nearest values outside it on either side.
  for (int p : {40, -1}) {
    SCOPED_TRACE(p);
    screen().indexP = p;
    Json before = everything();
    run("call CanavasMannager.SelectFinalPointFunction");
    Json after = everything();
    EXPECT_TRUE(shown("Timmer"));
    EXPECT_TRUE(flag("Timmer").get<bool>());
    EXPECT_TRUE(flag("DrawLineBool").get<bool>());
    EXPECT_TRUE(get("GuideLine")["lineEnabled"].get<bool>());
    EXPECT_TRUE(shown("TaxiArrow"));
    // Stops are compared with the snapshot rather than with a fixed state, since the second pass
    // starts from what the first one left.
    for (int i = 0; i < 40; ++i) {
      std::string stop = "/Stops/Stop" + std::to_string(i);
      EXPECT_EQ(after[stop]["active"], before[stop]["active"]) << stop;
    }
    EXPECT_EQ(after["inspect"]["LineTransformTwo"], before["inspect"]["LineTransformTwo"]);
  }
}

TEST_F(TripData, AnOperationWhoseIndexIsOutsideItsListDoesNothing) {
  struct Case {
    const char* what;
    std::function<void(CanavasMannager&)> spoil;
    std::vector<const char*> operations;
  };
  const char* everyTaxiOperation[] = {
      "GameOverFunction",         "YesCallingBtnFunction", "PessangerPickUpFunction",   "OpenDoorParkBtnFunction",
      "CloseDoorParkBtnFunction", "PickUpStopFunction",    "SelectFinalPointFunction",  "FinalStopFunction",
      "OpenDoorFinalBtnFunction", "HidePassengerFunction", "CloseDoorFinalBtnFunction", "MissionCompleteFunction",
      "NextBtnFunction",          "FuelWaitFunction",      "FeulCompleteFunction",      "ExteraTimecomplete",
      "PauseBtnFunction",         "ResumeBtnFunction"};
  const Case cases[] = {
      {"a stored taxi number past the taxis",
       [this](CanavasMannager&) { run("pref set TaxiNumber int 2"); },
       {std::begin(everyTaxiOperation), std::end(everyTaxiOperation)}},
      {"a negative taxi number",
       [this](CanavasMannager&) { run("pref set TaxiNumber int -1"); },
       {std::begin(everyTaxiOperation), std::end(everyTaxiOperation)}},
      {"a passenger figure past the figures",
       [](CanavasMannager& s) { s.index = 3; },
       {"SelectFinalPointFunction", "OpenDoorFinalBtnFunction", "HidePassengerFunction"}},
      {"a destination past a shortened list of stops",
       [](CanavasMannager& s) {
         // Leaves stops 0 to 19, so the pickup itself is still valid and only its destination, 26,
         // falls outside.
         s.PickupStops.resize(20);
         s.indexP = 0;  // leads to 26
       },
       {"SelectFinalPointFunction"}},
      {"no standing points to draw from",
       [](CanavasMannager& s) { s.PessangersPos.clear(); },
       {"YesCallingBtnFunction"}},
      {"no passenger figures to draw from",
       [](CanavasMannager& s) { s.Pessangers.clear(); },
       {"YesCallingBtnFunction"}},
      {"fewer than four complete-panel texts",
       [](CanavasMannager& s) { s.CompleteInfoText.resize(3); },
       {"MissionCompleteFunction"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A preceding case may have left 2 or -1 in the store, and a run does not start with such a
    // number.
    play({"pref set TaxiNumber int 0", "pref set TotalCoins int 5"});
    startTheRun();
    // The data is spoiled only after a good start, so the operation itself has to meet the bad
    // index.
    c.spoil(screen());
    for (const char* op : c.operations) {
      // Taken after the spoiling and again for each operation, so the spoiling does not count as a
      // change and a failure names the operation that caused it.
      Json before = everything();
      run(std::string("call CanavasMannager.") + op);
      EXPECT_EQ(everything(), before) << op;
    }
  }
}

TEST_F(TripData, ARunWhoseTaxiNumberIsOutOfRangeDoesNotStartAndSaysWhyOnce) {
  for (const char* stored : {"9", "2", "-1"}) {  // the scene has taxis 0 and 1
    run(std::string("pref set TaxiNumber int ") + stored);
    startTheRun();
    EXPECT_FALSE(flag("GameStart").get<bool>()) << stored;
    EXPECT_FALSE(shown("TaxiClassic")) << stored;
    EXPECT_FALSE(shown("TaxiCity")) << stored;
    // Goes past the 15 s at which a started run would ring its first call.
    run("seconds 20");
    EXPECT_FALSE(shown("CallingPessangerPannel")) << stored;
    // One line, naming the screen, the key and the value; nothing else goes wrong.
    Json log = run("log");
    // The whole array is compared, so a repeated line, another error or a line kept from the
    // previous value would fail.
    EXPECT_EQ(log["error"], Json::array({std::string("CanavasMannager: the stored \"TaxiNumber\" ") + stored +
                                         " is outside MyPlayer; the step does nothing"}))
        << log.dump();
  }
}

TEST_F(TripData, TheSecondTaxiIsDrivenWhenTheGarageChoseIt) {
  run("pref set TaxiNumber int 1");
  startTheRun();
  EXPECT_TRUE(shown("TaxiCity"));
  EXPECT_FALSE(shown("TaxiClassic"));
  EXPECT_NEAR(get("TaxiCity")["position"][0].get<float>(), -35, 0.01f);
  acceptTheFirstCall();
  int p = field("indexP").get<int>();
  parkIn(p, "TaxiCity");
  // The bay needs 334 steps of 0.02 s, about 6.7 s, so 8 s leaves room for the arrival.
  run("seconds 8");
  EXPECT_TRUE(kinematic("TaxiCity"));
  EXPECT_EQ(get("DoorCamera")["parent"], "DoorCameraPos");
  // The classic taxi's camera mount has the same name, so only the mount's parent tells which taxi
  // carries the camera.
  EXPECT_EQ(e->find("DoorCamera", true)->parent()->parent()->name(), "TaxiCity");
}

}  // namespace
