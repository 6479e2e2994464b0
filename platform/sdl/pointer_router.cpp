// Hit testing goes from the last drawn widget back to the first (children are drawn
// over parents). Panels block taps only where they paint something; a widget with
// raycastTarget off never blocks.
#include "platform/sdl/pointer_router.h"

#include <cmath>
#include <typeinfo>

namespace engine {
namespace {

// Routes each finger to one widget object from press to lift. down() finds the topmost blocking
// item, climbs to the nearest object that handles pointers and stores it in fingers_; move() and
// up() then go to that stored target, wherever the finger is. The target is a Ref that is read
// again before use, since handlers can destroy the object. up() and cancelAll() both end in
// release(), which decides whether a button clicks.
bool blocks(const UiItem& it) {
  const Widget& w = *it.widget;
  if (!w.raycastTarget || !it.hittable) return false;
  // The exact type is compared, so a class derived from Panel blocks even when its colour is
  // transparent.
  if (typeid(w) == typeid(Panel)) return static_cast<const Panel&>(w).color.a > 0;
  return true;
}

// A button or slider that is not interactable still counts here: it receives the press and down()
// then drops it, so the press does not pass to an ancestor.
bool handlesPointers(const SceneObject& o) {
  for (const auto& c : o.components()) {
    auto* w = dynamic_cast<const Widget*>(c.get());
    if (!w || !w->enabled()) continue;
    if (dynamic_cast<const Button*>(w) || dynamic_cast<const Slider*>(w) || dynamic_cast<const SteeringWheel*>(w))
      return true;
    if (!w->onPointerDown.empty() || !w->onPointerUp.empty() || !w->onDrag.empty()) return true;
  }
  return false;
}

template <class F>
void eachWidget(SceneObject& o, F&& f) {
  // Handlers may add components: walk a copy of the list.
  std::vector<Widget*> widgets;
  for (const auto& c : o.components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) widgets.push_back(w);
  // Checked just before each call, so a widget that an earlier handler turned off is skipped.
  for (Widget* w : widgets)
    if (w->activeAndEnabled()) f(*w);
}

// With a range of 0 to 10 on a track from x 100 to 300, a finger at 150 gives 0.25 and so 2.5. A
// track without width gives minValue.
float sliderValue(const Slider& s, const UiRect& r, Vec2 at) {
  float f = r.w > 0 ? std::clamp((at.x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
  return s.minValue + (s.maxValue - s.minValue) * f;
}

const UiItem* itemOf(const UiLayout& layout, const SceneObject& o) {
  for (const UiItem& it : layout.items())
    if (it.object == &o) return &it;
  return nullptr;
}

}  // namespace

const UiItem* PointerRouter::hit(const UiLayout& layout, Vec2 at) {
  const auto& items = layout.items();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (blocks(*it) && it->rect.contains(at)) return &*it;
  return nullptr;
}

SceneObject* PointerRouter::receiver(const UiItem& item) {
  for (SceneObject* o = item.object; o; o = o->parent())
    if (handlesPointers(*o)) return o;
  return nullptr;
}

float PointerRouter::angleAround(Vec2 c, Vec2 at) {
  // Clockwise from straight up, as the wheel turns (the canvas is y up).
  return std::atan2(at.x - c.x, at.y - c.y) * kRadToDeg;
}

void PointerRouter::down(FingerId id, Vec2 at, const UiLayout& layout) {
  // A repeated down for a tracked finger is ignored; replacing the entry would leave the first
  // target without its pointer up.
  if (fingers_.contains(id)) return;
  const UiItem* item = hit(layout, at);
  SceneObject* target = item ? receiver(*item) : nullptr;
  Finger& f = fingers_[id];  // the finger is tracked even over nothing, so it lifts cleanly
  f.last = at;
  if (!target) return;
  if (auto* b = target->get<Button>(); b && (!b->activeAndEnabled() || !b->interactable)) return;
  auto* slider = target->get<Slider>();
  if (slider && (!slider->activeAndEnabled() || !slider->interactable)) return;
  f.target = target;
  eachWidget(*target, [](Widget& w) { w.pointerDown(); });
  if (slider && slider->activeAndEnabled())
    if (const UiItem* own = itemOf(layout, *target)) {
      float v = sliderValue(*slider, own->rect, at);
      if (v != slider->value) slider->slideTo(v);
    }
  if (auto* wheel = target->get<SteeringWheel>(); wheel && wheel->activeAndEnabled()) {
    const UiItem* own = itemOf(layout, *target);
    // The centre is fixed at the press, so later angles are measured around one point even if the
    // layout moves.
    f.centre = own ? own->rect.center() : at;
    f.lastAngle = angleAround(f.centre, at);
    f.wheelAngle = wheel->angle();
    wheel->hold(f.wheelAngle);
  }
}

void PointerRouter::move(FingerId id, Vec2 at, const UiLayout& layout) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Finger& f = it->second;
  SceneObject* target = f.target.get();
  bool moved = !(at == f.last);
  f.last = at;
  if (!target || !moved) return;
  if (auto* slider = target->get<Slider>(); slider && slider->activeAndEnabled() && slider->interactable)
    if (const UiItem* own = itemOf(layout, *target)) {
      float v = sliderValue(*slider, own->rect, at);
      if (v != slider->value) slider->slideTo(v);
    }
  if (auto* wheel = target->get<SteeringWheel>(); wheel && wheel->activeAndEnabled()) {
    float a = angleAround(f.centre, at);
    // From 179 to -179 degrees the plain difference is -358; the remainder makes it 2.
    float delta = std::remainder(a - f.lastAngle, 360.0f);  // the shorter way round
    f.lastAngle = a;
    // Clamped at each step, so turning past the stop is not stored up and turning back takes
    // effect at once.
    f.wheelAngle = std::clamp(f.wheelAngle + delta, -wheel->maximumAngle, wheel->maximumAngle);
    wheel->hold(f.wheelAngle);
  }
  // The handlers above may have destroyed the widget; a destroyed object hears nothing more.
  if (!f.target.get() || target->beingDestroyed()) return;
  eachWidget(*target, [](Widget& w) { w.pointerDrag(); });
}

// The order is wheel, pointer up, click. A click needs the lift to be over an item whose receiver
// is this same target, so a null `over`, as from cancelAll(), never clicks.
void PointerRouter::release(Finger& f, const UiItem* over) {
  SceneObject* target = f.target.get();
  if (!target || target->beingDestroyed()) return;
  if (auto* wheel = target->get<SteeringWheel>()) wheel->release();
  eachWidget(*target, [](Widget& w) { w.pointerUp(); });
  // The handlers above may have turned the button off or away.
  if (auto* b = target->get<Button>();
      b && over && receiver(*over) == target && b->activeAndEnabled() && b->interactable)
    b->onClick.fire();
}

void PointerRouter::up(FingerId id, Vec2 at, const UiLayout& layout) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Finger f = it->second;
  // Erased before the handlers run, so holds() and pressedObjects() no longer count this finger
  // when they are asked from one.
  fingers_.erase(it);
  release(f, hit(layout, at));
}

void PointerRouter::cancelAll() {
  // The map is emptied first, so handlers that reach back into the router do not change the one
  // being walked.
  auto all = std::exchange(fingers_, {});
  for (auto& [id, f] : all) release(f, nullptr);
}

std::unordered_set<const SceneObject*> PointerRouter::pressedObjects() const {
  std::unordered_set<const SceneObject*> out;
  for (const auto& [id, f] : fingers_)
    if (SceneObject* o = f.target.get()) out.insert(o);
  return out;
}

bool PointerRouter::holds(const SceneObject& o) const {
  for (const auto& [id, f] : fingers_)
    if (f.target.get() == &o) return true;
  return false;
}

}  // namespace engine
