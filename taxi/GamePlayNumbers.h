// The fixed numbers of a run on the game-play screen, in one place: what a trip pays and
// costs, the countdown's starts, the delays between the steps of a trip, the fuel and
// parking rates. Per-frame and per-step rates are not scaled by time.
#pragma once

#include "platform/math.h"

namespace gameplay {

// ---- What a trip pays and costs (coins) ----
inline constexpr int kJobMoney = 200;        // "JobMoney": the fare part of every completed trip
inline constexpr int kTimeBonuce = 100;      // "TimeBonuce": the bonus part of every completed trip
inline constexpr int kRefuelPrice = 100;     // taken at every fuel stop, whatever the balance
inline constexpr int kCheckpointCoins = 10;  // paid once by each checkpoint of a course

// ---- The trip countdown (minutes and seconds) ----
struct CountdownStart {
  float minutes, seconds;
};
inline constexpr CountdownStart kFirstCountdown{2, 60};      // the timer's first frame of a run ("2:60")
inline constexpr CountdownStart kNextTripCountdown{2, 30};   // each trip after the Next button
inline constexpr CountdownStart kExtraTimeCountdown{1, 30};  // the extra-time reward
inline constexpr float kHundredthsPerSecond = 100;           // the countdown's third digit

// ---- Delays between the steps of a trip (seconds) ----
inline constexpr float kFirstCallDelay = 15;         // set-up of a run to its first call
inline constexpr float kCallAfterDeclineDelay = 40;  // a declined call to the next one
inline constexpr float kNextCallDelay = 20;          // Next, or a resume between trips, to the next call
inline constexpr float kDoorsClosedDelay = 3;        // doors closed to the destination, or to the fare
inline constexpr float kPassengerLeavesDelay = 10;   // doors open at the destination to the passenger gone
inline constexpr float kGameOverAdDelay = 1.5f;      // game over to its interstitial
inline constexpr float kRefuelStopSeconds = 5;       // a fuel stop holds the taxi this long
inline constexpr float kPumpSoundDelay = 1;          // into the stop, the pump is heard
inline constexpr float kWaitingMusicBack = 5;        // accepting a call to the music back
inline constexpr float kDestinationMusicBack = 6;    // the destination shown to the music back
inline constexpr float kTakeMeThereDelay = 2;        // the destination shown to the passenger naming it

// ---- Volumes ----
inline constexpr float kGameOverMusicVolume = 0.15f;  // the music under the fail panel
inline constexpr float kQuietVolume = 0.1f;           // the music at a fuel stop, the effects after a bay

// ---- Fuel (0 empty .. 1 full) ----
inline constexpr float kDrainPerFrame = 0.00005f;  // while the accelerator is held
inline constexpr float kStationsAtOrBelow = 0.8f;  // the fuel stations show
inline constexpr float kLowAtOrBelow = 0.4f;       // the gauge warns

// ---- Parking bays ----
inline constexpr float kBayFillPerStep = 0.003f;  // with all four wheel markers inside: 334 steps

// ---- The guide line ----
inline constexpr engine::Color kGuideLineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // yellow (255, 235, 4)
inline constexpr float kGuideLineWidth = 10;

}  // namespace gameplay
