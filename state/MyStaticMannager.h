// The game-state flags of the run in progress on the game-play screen. They live in
// process memory only: never persisted, not reset by scene loads; each run sets the
// values it needs at its start. The class is a script with no behaviour of its own.
#pragma once

#include "platform/scene.h"

class MyStaticMannager : public engine::BehaviourOf<MyStaticMannager> {
 public:
  static constexpr const char* kClassName = "MyStaticMannager";

  static inline bool IsHumanMove = false;   // passenger figures walk while true
  static inline bool GameStart = false;     // the run is live
  static inline bool DrawLineBool = false;  // the guide line is redrawn every frame
  static inline bool Timmer = false;        // a trip countdown is running
  static inline float miliSec = 0;          // hundredths of the countdown second
  static inline float seconds = 0;          // seconds part of the countdown
  static inline float minutes = 0;          // minutes part of the countdown

  // Back to the values a fresh process starts with (tests only; the game never resets them).
  static void resetForTests();
};
