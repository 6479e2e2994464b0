// The distance is measured on the ground (x and z), from the arrow (over the taxi) to
// the target's origin. The label's anchors are set to the projected point, as fractions
// of its parent's rectangle: the parent is a full-screen panel.
#include "vehicle/ArrowDistanceLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "vehicle/MyArrow.h"

void ArrowDistanceLabel::fields(engine::FieldVisitor& v) {
  v("arrows", arrows);
  v("camera", camera);
  v("label", label);
  v("text", text);
  v("offsetX", offsetX);
  v("offsetY", offsetY);
}

std::string ArrowDistanceLabel::words(float metres) {
  long whole = std::lround(std::max(metres, 0.0f));
  return std::to_string(whole) + " m";
}

void ArrowDistanceLabel::onAfterFrame() {
  engine::SceneObject* shown = label.get();
  if (!shown) return;
  engine::SceneObject* arrow = nullptr;
  engine::SceneObject* target = nullptr;
  for (auto& a : arrows) {
    engine::SceneObject* o = a.get();
    if (!o || !o->activeInHierarchy()) continue;
    if (auto* pointer = o->get<MyArrow>()) target = pointer->target.get();
    arrow = o;
    break;
  }
  engine::Camera* cam = camera.get();
  bool on = arrow && target && cam && cam->object().activeInHierarchy() && cam->enabled();
  engine::Vec3 at{};
  if (on) {
    const auto& sys = engine::engine().system();
    float aspect = static_cast<float>(sys.screenWidth) / static_cast<float>(std::max(sys.screenHeight, 1));
    at = cam->worldToViewport(arrow->position(), aspect);
    on = at.z > cam->nearClip;
  }
  if (shown->activeSelf() != on) shown->setActive(on);
  if (!on) return;
  engine::Vec3 d = target->position() - arrow->position();
  if (auto* t = text.get()) t->text = words(std::sqrt(d.x * d.x + d.z * d.z));
  for (const auto& c : shown->components())
    if (auto* w = dynamic_cast<engine::Widget*>(c.get())) {
      w->layout.anchorMin = w->layout.anchorMax = {at.x, at.y};
      w->layout.position = {offsetX, offsetY};
      break;
    }
}
