// Widget handlers and what the script protocol's `get` shows of each widget.
#include "platform/ui.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

// Wires and fires widget handlers, passes widget state through a FieldVisitor that may read or
// replace it, and writes short JSON summaries in report(). Wiring checks the operation name at
// once and throws std::logic_error if the class lacks it, so a wrong name fails here and not at
// the first tap. Button::tap and Slider::slideTo go through Event::fire, which calls a target's
// operation by name or runs a plain function. The steering wheel fires no event when it turns: its
// angle is worked out from the clock on each read.
void Event::add(Behaviour& target, std::string operation, std::optional<int> argument) {
  if (!target.hasOperation(operation))
    throw std::logic_error(std::string("handler wired to a missing operation: ") + target.className() + "." +
                           operation);
  handlers_.push_back({Ref<Behaviour>(target), std::move(operation), argument, {}, {}});
}

void Event::addWithText(Behaviour& target, std::string operation, std::string text) {
  if (!target.hasTextOperation(operation))
    throw std::logic_error(std::string("handler wired to a missing operation: ") + target.className() + "." +
                           operation + "(text)");
  handlers_.push_back({Ref<Behaviour>(target), std::move(operation), std::nullopt, {}, std::move(text)});
}

void Event::fire() const {
  // A handler may rewire the event (or destroy its widget): fire a copy.
  std::vector<Handler> copy = handlers_;
  // Handlers added during the loop wait for the next fire; those removed meanwhile still run in
  // this one.
  for (auto& h : copy) {
    if (h.direct) {
      h.direct();
    } else if (Behaviour* b = h.target.get()) {
      // The target can still be reachable while its object is on the way out, perhaps because of
      // an earlier handler in this loop.
      if (b->object().beingDestroyed()) continue;
      if (h.text) b->callOperation(h.operation, *h.text);
      else b->callOperation(h.operation, h.argument);
    }
  }
}

void Handler::fields(FieldVisitor& v) {
  // The optional is split into a flag and a plain value for the visitor, then rebuilt from both.
  // The flag keeps an argument of 0 distinct from none; when it comes back false, the number is
  // dropped.
  bool hasArgument = argument.has_value();
  int arg = argument.value_or(0);
  v("target", target);
  v("operation", operation);
  v("hasArgument", hasArgument);
  v("argument", arg);
  argument = hasArgument ? std::optional<int>(arg) : std::nullopt;
  bool hasText = text.has_value();
  std::string words = text.value_or("");
  v("hasText", hasText);
  v("text", words);
  text = hasText ? std::optional<std::string>(words) : std::nullopt;
}

namespace {
// The handlers that call operations; an engine-side one (a function) is no field, and
// keeps its place among them.
void visitHandlers(FieldVisitor& v, const char* name, Event& e) {
  std::vector<Handler> calls;
  for (const Handler& h : e.handlers())
    if (!h.direct) calls.push_back(h);
  // The visitor may change the list's length. If A, function F, B comes back as X, Y, Z, the merge
  // gives X, F, Y, Z; if only X comes back, it gives X, F.
  v(name, calls);
  std::vector<Handler> merged;
  std::size_t next = 0;
  for (Handler& h : e.handlers()) {
    if (h.direct) merged.push_back(std::move(h));
    else if (next < calls.size()) merged.push_back(std::move(calls[next++]));
  }
  // Calls beyond the old number of slots go at the end.
  for (; next < calls.size(); ++next) merged.push_back(std::move(calls[next]));
  e.handlers() = std::move(merged);
}
}  // namespace

void RectLayout::fields(FieldVisitor& v) {
  v("anchorMin", anchorMin);
  v("anchorMax", anchorMax);
  v("pivot", pivot);
  v("position", position);
  v("size", size);
}

void ClearArea::fields(FieldVisitor& v) {
  v("anchor", anchor);
  v("size", size);
}

// The widget classes below call this before visiting their own fields, so the shared ones come
// first.
void Widget::fields(FieldVisitor& v) {
  v("layout", layout);
  v("keepClearOf", keepClearOf);
  v("raycastTarget", raycastTarget);
  visitHandlers(v, "onPointerDown", onPointerDown);
  visitHandlers(v, "onPointerUp", onPointerUp);
  visitHandlers(v, "onDrag", onDrag);
}

void Panel::fields(FieldVisitor& v) {
  Widget::fields(v);
  v("color", color);
}

void Text::fields(FieldVisitor& v) {
  Widget::fields(v);
  v("text", text);
  v("fontSize", fontSize);
  v("color", color);
  v("align", align);
}

void Image::fields(FieldVisitor& v) {
  Widget::fields(v);
  v("sprite", sprite);
  v("fillAmount", fillAmount);
  v("filled", filled);
  v("fillMethod", fillMethod);
  v("color", color);
  v("trackColor", trackColor);
}

void MiniMap::Strip::fields(FieldVisitor& v) {
  v("from", from);
  v("to", to);
  v("width", width);
}

void MiniMap::Mark::fields(FieldVisitor& v) {
  v("at", at);
  v("sprite", sprite);
  v("color", color);
  v("size", size);
  v("heading", heading);
  v("turns", turns);
  v("pinToRim", pinToRim);
}

void MiniMap::fields(FieldVisitor& v) {
  Widget::fields(v);
  v("center", center);
  v("heading", heading);
  v("radius", radius);
  v("face", face);
  v("rim", rim);
  v("roadColor", roadColor);
  v("roads", roads);
  v("route", route);
  v("routeWidth", routeWidth);
  v("routeColor", routeColor);
  v("marks", marks);
}

void Button::fields(FieldVisitor& v) {
  Widget::fields(v);
  v("interactable", interactable);
  visitHandlers(v, "onClick", onClick);
}

void Slider::fields(FieldVisitor& v) {
  Widget::fields(v);
  // Visited as they stand: value is not clamped here, even if the limits change with it.
  v("value", value);
  v("minValue", minValue);
  v("maxValue", maxValue);
  v("interactable", interactable);
  visitHandlers(v, "onValueChanged", onValueChanged);
}

void SteeringWheel::fields(FieldVisitor& v) {
  Widget::fields(v);
  v("maximumAngle", maximumAngle);
  v("returnSpeed", returnSpeed);
}

void Text::report(nlohmann::ordered_json& out) const { out["text"] = text; }

void Image::report(nlohmann::ordered_json& out) const {
  out["fill"] = fillAmount;
  out["sprite"] = sprite;
}

void MiniMap::report(nlohmann::ordered_json& out) const {
  out["mapCenter"] = {center.x, center.y, center.z};
  out["mapHeading"] = heading;
  // Made an array explicitly, so that a map without marks reports [] and not null.
  auto marksOut = nlohmann::ordered_json::array();
  for (const Mark& m : marks) marksOut.push_back({{"sprite", m.sprite}, {"at", {m.at.x, m.at.y, m.at.z}}});
  out["mapMarks"] = marksOut;
  out["mapRoute"] = route.size();
  auto routeOut = nlohmann::ordered_json::array();
  for (const Vec3& p : route) routeOut.push_back({p.x, p.y, p.z});
  out["mapRoutePoints"] = routeOut;
}

void Button::report(nlohmann::ordered_json& out) const { out["interactable"] = interactable; }

void Slider::report(nlohmann::ordered_json& out) const { out["value"] = value; }

// Returns whether the button took the tap, not whether onClick fired: a pointer handler that
// disables it suppresses the click but still gives true.
bool Button::tap() {
  if (!activeAndEnabled() || !interactable) return false;
  pointerDown();
  pointerUp();
  // The handlers above may have turned the button off.
  if (!activeAndEnabled() || !interactable) return true;
  onClick.fire();
  return true;
}

// Fires even if clamping leaves the value unchanged, and does not look at interactable, which is
// left to the caller.
void Slider::slideTo(float v) {
  setWithoutNotify(v);
  onValueChanged.fire();
}

// std::clamp needs minValue <= maxValue.
void Slider::setWithoutNotify(float v) { value = std::clamp(v, minValue, maxValue); }

}  // namespace engine

#include "platform/engine.h"

namespace engine {

double SteeringWheel::now() const { return object().engine().clock().unscaledTime; }

void SteeringWheel::hold(float degrees) {
  held_ = true;
  angle_ = std::clamp(degrees, -maximumAngle, maximumAngle);
}

void SteeringWheel::release() {
  // A second release must not restart the spring-back, which would make the wheel jump back to the
  // angle it was let go at.
  if (!held_) return;
  held_ = false;
  releasedAt_ = now();
}

float SteeringWheel::angle() const {
  if (held_) return angle_;
  // angle_ keeps the angle let go and is not reduced over time. Let go at 200 with a returnSpeed
  // of 400, the wheel reads 100 after 0.25 s and 0 from 0.5 s on.
  float back = static_cast<float>(now() - releasedAt_) * returnSpeed;
  if (std::fabs(angle_) <= back) return 0;
  // Moves towards zero from either side; the check above stops it from swinging past the centre.
  return angle_ > 0 ? angle_ - back : angle_ + back;
}

void SteeringWheel::report(nlohmann::ordered_json& out) const {
  out["wheelAngle"] = angle();
  out["wheelHeld"] = held_;
}

}  // namespace engine
