// The distance is measured on the ground (x and z), from the arrow (over the taxi) to
// the target's origin. The label's anchors are set to the projected edge, as fractions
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

namespace {

// Where the arrow lies on the screen, as viewport fractions: its right edge and its
// middle; z is the nearest depth of its box. Without a model, its own point.
engine::Vec3 screenSide(const engine::SceneObject& arrow, const engine::Camera& cam, float aspect) {
  const engine::MeshRenderer* model = arrow.getInChildren<engine::MeshRenderer>(false);
  if (!model || !model->mesh) return cam.worldToViewport(arrow.position(), aspect);
  const engine::Bounds& box = model->mesh->bounds();
  float right = -1e9f, low = 1e9f, high = -1e9f, nearest = 1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    engine::Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z};
    engine::Vec3 v = cam.worldToViewport(model->object().transformPoint(local), aspect);
    right = std::max(right, v.x);
    low = std::min(low, v.y);
    high = std::max(high, v.y);
    nearest = std::min(nearest, v.z);
  }
  return {right, (low + high) * 0.5f, nearest};
}

}  // namespace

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
    at = screenSide(*arrow, *cam, aspect);
    on = at.z > cam->nearClip;
  }
  if (shown->activeSelf() != on) shown->setActive(on);
  if (!on) return;
  engine::Vec3 d = target->position() - arrow->position();
  if (auto* t = text.get()) t->text = words(std::sqrt(d.x * d.x + d.z * d.z));
  for (const auto& c : shown->components())
    if (auto* w = dynamic_cast<engine::Widget*>(c.get())) {
      // The label's left edge offsetX right of the arrow, its middle level with the arrow's.
      engine::RectLayout& l = w->layout;
      l.anchorMin = l.anchorMax = {at.x, at.y};
      l.position = {offsetX + l.size.x * l.pivot.x, offsetY + l.size.y * (l.pivot.y - 0.5f)};
      break;
    }
}
