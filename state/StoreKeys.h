// The keys of the preference store: everything the game keeps from one screen to the next
// and from one launch to the next. Each fixed key is a constant spelled as the key itself,
// so a misspelt key fails to build instead of reading 0; the keys built from an index are
// small functions. The taxis' ownership keys are the garage's taxi object names.
#pragma once

#include <string>

namespace keys {

// ---- Settings ----
inline constexpr char GameStartFirstTime[] = "GameStartFirstTime";  // 1 once the first run set the volumes
inline constexpr char MySoundValue[] = "MySoundValue";              // float: the listener volume
inline constexpr char MyMusicValue[] = "MyMusicValue";              // float: the music source's volume
inline constexpr char ControlIndex[] = "ControlIndex";              // steering scheme: 0 pedals, 1 wheel, 2 tilt
inline constexpr char RadioMusic[] = "RadioMusic";                  // the radio clip the next press plays
inline constexpr char Consent[] = "Consent";                        // 1 once the local consent panel was accepted
inline constexpr char TiltSensitivity[] = "TiltSensitivity";        // float 0 to 1: the tilt slider; absent, the middle
inline constexpr float TiltSensitivityAbsent = 0.5f;                // what it reads before the player moves the slider
inline constexpr char TiltNeutral[] = "TiltNeutral";  // float: the sideways reading (g) taken as level; absent, 0
inline constexpr char Quality[] = "Quality";          // 0 high, 1 balanced, 2 battery saver

// ---- Money ----
inline constexpr char TotalCoins[] = "TotalCoins";  // coins of the game-play screen, menus and garage
inline constexpr char cash[] = "cash";              // money of the level mode and its vehicle store

// ---- The taxi and the mode ----
inline constexpr char TaxiNumber[] = "TaxiNumber";  // the taxi chosen in the garage (index from 0)
inline constexpr char TaxiValue[] = "TaxiValue";    // the taxi the garage is showing
inline constexpr char LevelMode[] = "LevelMode";    // 0 passenger trips, anything else free driving

// ---- The run on the game-play screen ----
inline constexpr char ParkingValue[] = "ParkingValue";    // 0: the next bay is a pickup, 1: the drop-off
inline constexpr char TankFull[] = "TankFull";            // 1: the next frame refills the tank
inline constexpr char PauseInterAd[] = "PauseInterAd";    // 1: the next pause shows an interstitial first
inline constexpr char JobMoney[] = "JobMoney";            // fare part of the last trip
inline constexpr char TimeBonuce[] = "TimeBonuce";        // bonus part of the last trip
inline constexpr char TotalRevenue[] = "TotalRevenue";    // the last trip's whole fare
inline constexpr char TotalTripTime[] = "TotalTripTime";  // trips completed over all runs

// ---- Ad requests (the kinds are in state/AdKinds.h) ----
inline constexpr char InterstialAdType[] = "InterstialAdType";    // what continues after the interstitial
inline constexpr char RewardedVideoType[] = "RewardedVideoType";  // what the rewarded ad grants

// ---- Level mode ----
inline constexpr char levelreached[] = "levelreached";      // number of levels open in the list
inline constexpr int levelreachedAbsent = 1;                // what "levelreached" reads before any win
inline constexpr char currentVehicle[] = "currentVehicle";  // the vehicle chosen in the vehicle store

// ---- Keys built from an index (the index is never negative: callers check it first) ----
std::string ColorLock(int slot);      // "ColorLock3": 2 once body-colour slot 3 is bought
std::string WheelLock(int slot);      // "WheelLock3": 2 once wheel slot 3 is bought
std::string purchasedVehicle(int i);  // "purchasedVehicle2": 1 once store vehicle 2 is owned
// The textures chosen for the garage's taxi at `taxi` (0 to kTaxisWithLooks - 1); the key
// carries taxi + 1: taxi 0 is "TaxiNumber1ForBody" and "TaxiNumber1ForWheel".
inline constexpr int kTaxisWithLooks = 4;  // only the first four taxis keep a colour and wheels
std::string TaxiNumberForBody(int taxi);
std::string TaxiNumberForWheel(int taxi);

}  // namespace keys
