// The phone's vibration motor, for what the player should feel: a short pulse on a hit,
// on a completed parking bay and on a fare. Off with the sound: with the listener volume
// at 0 (the settings' sound slider down) the phone stays still too.
#pragma once

#include "platform/engine.h"

class Pulses {
 public:
  static constexpr int kHit = 40;  // milliseconds
  static constexpr int kBay = 25;
  static constexpr int kFare = 60;

  static void feel(engine::Engine& engine, int milliseconds) {
    if (engine.listenerVolume > 0) engine.system().vibrate(milliseconds);
  }
};
