// Input state that behaviours read: the keyboard's arrow keys, the accelerometer, and
// where the fingers and the mouse are and how far they moved this frame (for behaviours
// that follow a drag, such as the orbit camera). Presses on widgets arrive through the
// widgets themselves (platform/ui.h). The window (or a test) fills this in before each
// frame's scripts run. Keys have two sources that add up: the window's devices (keyboard,
// controller) and the game's own presses (a script's `key`, a test), so neither lifts a
// key the other holds. A game controller's axes and buttons have the same two sources
// (the window's controller, a script's `pad`), combined the same way.
#pragma once

#include "platform/math.h"

namespace engine {

enum class Key { Up, Down, Left, Right };

// A game controller's axes and buttons, in the order and under the names of SDL's game
// controllers (platform/pad_reading.h has the names).
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight
};
inline constexpr int kPadAxes = 6, kPadButtons = 15;

// One controller's state: sticks -1..1 (x right, y down), triggers 0..1.
struct PadState {
  float axes[kPadAxes] = {0, 0, 0, 0, 0, 0};
  bool buttons[kPadButtons] = {};
  float axis(PadAxis a) const { return axes[static_cast<int>(a)]; }
  bool button(PadButton b) const { return buttons[static_cast<int>(b)]; }
};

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

  // The controller: the game's own setting of an axis wins while it is off centre, else
  // the window's device gives it; a button is held when either holds it.
  PadState pad() const {
    PadState p = devicePad_;
    for (int i = 0; i < kPadAxes; ++i)
      if (pad_.axes[i] != 0) p.axes[i] = pad_.axes[i];
    for (int i = 0; i < kPadButtons; ++i) p.buttons[i] = p.buttons[i] || pad_.buttons[i];
    return p;
  }
  void setPadAxis(PadAxis a, float v) { pad_.axes[static_cast<int>(a)] = v; }
  void setPadButton(PadButton b, bool down) { pad_.buttons[static_cast<int>(b)] = down; }
  // The window's controller, set afresh every frame (all at rest when none is plugged in).
  void setDevicePad(const PadState& p) { devicePad_ = p; }

  void clear() { *this = Input{}; }

 private:
  bool keys_[4] = {false, false, false, false};
  bool deviceKeys_[4] = {false, false, false, false};
  Vec3 accel_{0, 0, -1};
  int touchCount_ = 0;
  Vec2 touchPosition_{}, touchDelta_{};
  Vec2 mousePosition_{}, mouseDelta_{};
  PadState pad_, devicePad_;
};

}  // namespace engine
