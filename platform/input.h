// Input state that behaviours read: the keyboard's arrow keys, the accelerometer, and
// where the fingers and the mouse are and how far they moved this frame (for behaviours
// that follow a drag, such as the orbit camera). Presses on widgets arrive through the
// widgets themselves (platform/ui.h). The window (or a test) fills this in before each
// frame's scripts run. Keys have two sources that add up: the window's devices (keyboard,
// controller) and the game's own presses (a script's `key`, a test), so neither lifts a
// key the other holds.
#pragma once

#include "platform/math.h"

namespace engine {

enum class Key { Up, Down, Left, Right };

class Input {
 public:
  bool held(Key k) const { return keys_[static_cast<int>(k)] || deviceKeys_[static_cast<int>(k)]; }
  void setKey(Key k, bool down) { keys_[static_cast<int>(k)] = down; }
  // The window's devices: set afresh every frame from the keyboard and the controller.
  void setDeviceKey(Key k, bool down) { deviceKeys_[static_cast<int>(k)] = down; }
  // Acceleration in units of g, device axes; x tilts left (-) and right (+).
  Vec3 acceleration() const { return accel_; }
  void setAcceleration(Vec3 a) { accel_ = a; }

  // Pointers, in screen pixels from the bottom-left corner (y up). The first touch is
  // the finger down longest; its position and movement are zero while none is down.
  int touchCount() const { return touchCount_; }
  Vec2 touchPosition() const { return touchPosition_; }
  Vec2 touchDelta() const { return touchDelta_; }  // movement of the first touch this frame
  void setTouches(int count, Vec2 firstPosition, Vec2 firstDelta) {
    touchCount_ = count < 0 ? 0 : count;
    touchPosition_ = firstPosition;
    touchDelta_ = firstDelta;
  }
  Vec2 mousePosition() const { return mousePosition_; }
  Vec2 mouseDelta() const { return mouseDelta_; }  // movement this frame
  void setMouse(Vec2 position, Vec2 delta) {
    mousePosition_ = position;
    mouseDelta_ = delta;
  }

  void clear() { *this = Input{}; }

 private:
  bool keys_[4] = {false, false, false, false};
  bool deviceKeys_[4] = {false, false, false, false};
  Vec3 accel_{0, 0, -1};
  int touchCount_ = 0;
  Vec2 touchPosition_{}, touchDelta_{};
  Vec2 mousePosition_{}, mouseDelta_{};
};

}  // namespace engine
