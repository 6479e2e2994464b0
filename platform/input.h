// Input state that behaviours read: the keyboard's arrow keys and the accelerometer.
// Pointer events on widgets arrive through the widgets themselves (platform/ui.h).
#pragma once

#include "platform/math.h"

namespace engine {

enum class Key { Up, Down, Left, Right };

class Input {
 public:
  bool held(Key k) const { return keys_[static_cast<int>(k)]; }
  void setKey(Key k, bool down) { keys_[static_cast<int>(k)] = down; }
  // Acceleration in units of g, device axes; x tilts left (-) and right (+).
  Vec3 acceleration() const { return accel_; }
  void setAcceleration(Vec3 a) { accel_ = a; }
  void clear() { *this = Input{}; }

 private:
  bool keys_[4] = {false, false, false, false};
  Vec3 accel_{0, 0, -1};
};

}  // namespace engine
