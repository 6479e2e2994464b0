// Fuel as a player meets it: the tank drains per frame while the accelerator is held
// (not per second), the stations show at 0.8, the gauge warns at 0.4 and the run ends at
// 0; a station holds the taxi for 5 s, fills the tank and takes 100 coins, even into
// debt; an empty tank ends the run with its message and continue button, and a watched
// rewarded advertisement fills the tank and goes on.
#include <string>

#include "state/MyStaticMannager.h"
#include "tests/taxi/GamePlaySession.h"

namespace {

using taxi_testing::GamePlaySession;
using taxi_testing::Json;

const char* const kFuelEmpty = "Fuel Empty Play Again Or  Watch Video Ads To Get Extera Fuel.";

struct Fuel : GamePlaySession {
  float fuel() { return field("FuelValues").get<float>(); }
  bool low() { return get("MainFuelBar")["params"].value("Low", false); }
  bool stations() { return get("FuelStations")["activeInHierarchy"].get<bool>(); }
  int markers() { return static_cast<int>(e->find("FuelStation", true)->children().size()); }
};

TEST_F(Fuel, DrainsPerFrameWhileThePedalIsHeldWhateverTheFrameTime) {
  startTheRun();
  EXPECT_FLOAT_EQ(fuel(), 1);
  run("down RacePedal");
  run("frames 100");
  float after = fuel();
  EXPECT_NEAR(after, 1 - 100 * 0.00005f, 1e-5f);
  EXPECT_FLOAT_EQ(get("FuelBar")["fill"].get<float>(), after);
  curbside::ScriptSession halfTheFrameRate(*e, 1 / 30.0f);
  halfTheFrameRate.run("frames 100");
  EXPECT_NEAR(fuel(), after - 100 * 0.00005f, 1e-5f);  // twice the time, the same fuel
  run("up RacePedal");
  float released = fuel();
  run("frames 60");
  EXPECT_FLOAT_EQ(fuel(), released);
}

TEST_F(Fuel, EachThresholdAtItsLevel) {
  struct Case {
    float start;
    bool pedal;  // held for one frame after the first
    bool stations, low, over;
  };
  const Case cases[] = {
      {0.8f, false, true, false, false},       // exactly 0.8 shows the stations
      {0.80001f, false, false, false, false},  // anything above hides them
      {0.80010f, true, false, false, false},   // 0.80005
      {0.80004f, true, true, false, false},    // 0.79999
      {0.40004f, true, true, true, false},     // 0.39999
      {0.00004f, true, true, true, true},      // below 0
      {0.0f, false, true, true, true},         // a scene that starts empty ends on the first frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("starting at " + std::to_string(c.start));
    options.fuel = c.start;
    run("load GamePlayTest");
    if (c.pedal) play({"down RacePedal", "frames 1"});
    EXPECT_EQ(stations(), c.stations);
    EXPECT_EQ(low(), c.low);
    EXPECT_EQ(flag("GameStart").get<bool>(), !c.over);
    EXPECT_EQ(textOf("FailText"), c.over ? kFuelEmpty : "");
  }
}

TEST_F(Fuel, AFullTankHeldDownPassesTheThresholdsInOrderOver20000Frames) {
  startTheRun();
  // The pedal held with the brake on (which wins): the tank drains while the taxi stays
  // where it is for the 5 1/2 minutes, away from the fuel station.
  run("down BrakePedal");
  run("call ButtonInput.OnPointerDown");
  int stationsAt = -1, lowAt = -1, overAt = -1;
  for (int frame = 100; frame <= 21000 && overAt < 0; frame += 100) {
    run("frames 100");
    if (stationsAt < 0 && stations()) stationsAt = frame;
    if (lowAt < 0 && low()) lowAt = frame;
    if (!flag("GameStart").get<bool>()) overAt = frame;
  }
  EXPECT_EQ(stationsAt, 4000);  // the level falls through 0.8 within frames 3901..4000
  EXPECT_EQ(lowAt, 12000);
  EXPECT_EQ(overAt, 20000);
}

TEST_F(Fuel, AStationHoldsTheTaxiFiveSecondsFillsTheTankAndTakes100Coins) {
  options.fuel = 0.7f;
  play({"pref set TotalCoins int 50", "pref set MyMusicValue float 0.8"});
  startTheRun();
  ASSERT_TRUE(stations());
  EXPECT_EQ(markers(), 1);
  run("place TaxiClassic 35 0.05 0 0");
  run("frames 2");
  EXPECT_FLOAT_EQ(fuel(), 1);
  EXPECT_FLOAT_EQ(get("FuelBar")["fill"].get<float>(), 1);
  EXPECT_EQ(prefInt("TankFull"), 0);
  EXPECT_FALSE(stations());  // full again: the stations and their markers go
  run("frames 1");
  EXPECT_EQ(markers(), 0);
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_TRUE(kinematic());
  EXPECT_FLOAT_EQ(musicVolume(), 0.1f);
  run("seconds 0.8");
  EXPECT_TRUE(sounds().empty());
  run("seconds 0.3");
  EXPECT_EQ(sounds(), std::vector<std::string>{"fuel"});
  run("seconds 3.7");  // 4.9 s in
  EXPECT_TRUE(kinematic());
  EXPECT_EQ(prefInt("TotalCoins"), 50);
  run("seconds 0.2");
  EXPECT_FALSE(kinematic());
  EXPECT_TRUE(shown("GamePlayPannel"));
  EXPECT_EQ(prefInt("TotalCoins"), -50);  // taken whatever the balance
  EXPECT_FLOAT_EQ(musicVolume(), 0.1f);   // refuelling does not set the music back
  run("frames 1");
  EXPECT_EQ(textOf("CoinText"), "-50");
}

TEST_F(Fuel, TheCountdownRunsOnDuringTheStopAndATimeOverThereEndsTheRun) {
  options.fuel = 0.7f;
  run("pref set TotalCoins int 500");
  startTheRun();
  acceptTheFirstCall();
  run("frames 2");
  // Two seconds left on the countdown (as if the trip had taken its time).
  MyStaticMannager::minutes = 0;
  MyStaticMannager::seconds = 2;
  run("place TaxiClassic 35 0.05 0 0");
  run("seconds 1");
  EXPECT_EQ(textOf("TimerText"), "0:1");
  run("seconds 4.2");  // the countdown ran out, then the stop ended
  EXPECT_EQ(textOf("FailText"), "Time Over Play Again Or  Watch Video Ads To Get Extera Time.");
  EXPECT_FALSE(flag("GameStart").get<bool>());
  // The stop cannot undo the game over: the taxi stays held, the HUD stays off.
  EXPECT_TRUE(kinematic());
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_EQ(prefInt("TotalCoins"), 400);
  run("seconds 4");
  EXPECT_TRUE(shown("FailPannel"));
  EXPECT_EQ(largeBanner(), "shown");
  EXPECT_FALSE(shown("GamePlayPannel"));
}

TEST_F(Fuel, AnEmptyTankEndsTheRunAndAWatchedAdFillsItAgain) {
  options.fuel = 0.00004f;
  run("pref set MyMusicValue float 0.8");
  startTheRun();
  play({"down RacePedal", "frames 1"});
  // Game over, fuel empty.
  EXPECT_EQ(textOf("FailText"), kFuelEmpty);
  EXPECT_TRUE(shown("ExteraFuelBtn"));
  EXPECT_FALSE(shown("ExteraTimeBtn"));
  EXPECT_FALSE(flag("GameStart").get<bool>());
  EXPECT_FALSE(flag("Timmer").get<bool>());
  EXPECT_FALSE(shown("GamePlayPannel"));
  EXPECT_FALSE(panelParameter("GamePlayPannel"));
  EXPECT_FALSE(shown("TaxiArrow"));
  EXPECT_TRUE(kinematic());
  EXPECT_TRUE(shown("DoorCamera"));
  EXPECT_EQ(get("DoorCamera")["parent"], "DoorCameraPos");
  EXPECT_FALSE(shown("MainCamera"));
  EXPECT_FLOAT_EQ(musicVolume(), 0.15f);
  run("seconds 1.4");
  EXPECT_EQ(prefInt("InterstialAdType"), 0);
  run("seconds 0.2");
  EXPECT_EQ(prefInt("InterstialAdType"), 3);
  EXPECT_FALSE(shown("FailPannel"));
  run("seconds 4");  // the interstitial, watched
  EXPECT_TRUE(shown("FailPannel"));
  EXPECT_TRUE(panelParameter("FailPannel"));
  EXPECT_EQ(largeBanner(), "shown");

  // The first call was scheduled before the game over: it still rings.
  run("seconds 10");
  EXPECT_TRUE(shown("CallingPessangerPannel"));

  run("click ExteraFuelBtn");
  EXPECT_TRUE(shown("GetExteraFuelPannel"));
  EXPECT_EQ(largeBanner(), "hidden");
  play({"ads user close", "click GetExteraFuelPannelWatchBtn", "seconds 4"});  // closed early: no reward
  EXPECT_EQ(prefInt("RewardedVideoType"), 2);
  EXPECT_TRUE(shown("FailPannel"));
  EXPECT_TRUE(shown("GetExteraFuelPannel"));
  EXPECT_FALSE(flag("GameStart").get<bool>());

  play({"ads user watch", "click GetExteraFuelPannelWatchBtn", "seconds 4"});
  EXPECT_FALSE(shown("GetExteraFuelPannel"));
  EXPECT_FALSE(shown("FailPannel"));
  EXPECT_FALSE(panelParameter("FailPannel"));
  EXPECT_TRUE(shown("GamePlayPannel"));
  EXPECT_TRUE(panelParameter("GamePlayPannel"));
  EXPECT_TRUE(shown("TaxiArrow"));
  EXPECT_FALSE(kinematic());
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_FALSE(shown("DoorCamera"));
  EXPECT_TRUE(flag("GameStart").get<bool>());
  EXPECT_TRUE(flag("Timmer").get<bool>());  // also with no trip in progress
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  EXPECT_EQ(largeBanner(), "hidden");
  EXPECT_GT(fuel(), 0.99f);  // filled on the next frame update, then held down again
  EXPECT_FALSE(low());
  EXPECT_EQ(prefInt("TankFull"), 0);
}

}  // namespace
