// Fingers (and the mouse, as one more finger) on the widgets. A finger that goes down
// presses the topmost widget under it that takes taps, or the nearest ancestor of it
// that handles pointers (a label on a button presses the button); that widget hears
// pointer down, a drag each time the finger moves, and pointer up when the finger lifts
// wherever it is. A button clicks
// when the finger lifts over the same button, as Button::tap does; a slider follows
// the finger; the steering wheel turns with the finger's angle around its centre.
// Several fingers press several widgets at once.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>

#include "platform/gl/ui_layout.h"

namespace engine {

class PointerRouter {
 public:
  using FingerId = std::pair<std::int64_t, std::int64_t>;  // (device, finger)
  static constexpr FingerId kMouse{-1, -1};

  // Points are canvas positions (UiLayout::toCanvas); `layout` is this frame's.
  void down(FingerId finger, Vec2 at, const UiLayout& layout);
  void move(FingerId finger, Vec2 at, const UiLayout& layout);
  void up(FingerId finger, Vec2 at, const UiLayout& layout);
  // Lifts every finger (the window lost focus).
  void cancelAll();

  // The topmost item under `at` that takes taps, or nullptr.
  static const UiItem* hit(const UiLayout& layout, Vec2 at);
  // The object that receives a press on `item`: it, or its nearest ancestor that handles pointers.
  static SceneObject* receiver(const UiItem& item);

  std::unordered_set<const SceneObject*> pressedObjects() const;
  int fingerCount() const { return static_cast<int>(fingers_.size()); }
  bool holds(const SceneObject& o) const;

 private:
  struct Finger {
    Ref<SceneObject> target;
    Vec2 last{};           // where the finger was at its last event
    Vec2 centre{};         // the steering wheel's centre
    float lastAngle = 0;   // the finger's angle around it, degrees clockwise
    float wheelAngle = 0;  // the wheel's angle while this finger turns it
  };
  void release(Finger& f, const UiItem* over);
  static float angleAround(Vec2 centre, Vec2 at);
  std::map<FingerId, Finger> fingers_;
};

}  // namespace engine
