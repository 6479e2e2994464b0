// Buttons put the Button first on their object: it is the widget that takes the pointer
// and gives the layout; the Image under it is only its look.
#include "scenes/ui/WidgetKit.h"

#include <algorithm>

namespace scenes {

// Builds plain widgets in code: each builder creates an object under the parent, adds its widget
// and fills in the layout it was given. at() and fill() make those layouts. Plates and texts give
// up pointer hits, so a tap reaches whatever they sit on, while buttons and sliders pass theirs to
// an operation of the target, named by a string.
engine::RectLayout WidgetKit::at(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

engine::RectLayout WidgetKit::fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

engine::SceneObject& WidgetKit::panel(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                      engine::RectLayout layout, engine::Color color) {
  auto& o = e.create(name, &parent);
  auto& p = o.add<engine::Panel>();
  p.layout = layout;
  p.color = color;
  // Decided once from the colour given here: with any alpha above 0 the panel takes pointer hits,
  // while the default colour has alpha 0 and leaves them to what lies behind.
  p.raycastTarget = color.a > 0;
  return o;
}

engine::SceneObject& WidgetKit::plate(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                      engine::RectLayout layout, engine::Color color) {
  auto& o = e.create(name, &parent);
  auto& img = o.add<engine::Image>();
  img.layout = layout;
  img.sprite = "rounded";
  img.color = color;
  img.raycastTarget = false;
  return o;
}

engine::Text& WidgetKit::text(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                              engine::RectLayout layout, const std::string& words, float size, engine::Color color) {
  auto& t = e.create(name, &parent).add<engine::Text>();
  t.layout = layout;
  t.text = words;
  t.fontSize = size;
  t.color = color;
  t.raycastTarget = false;
  return t;
}

engine::SceneObject& WidgetKit::button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                       engine::RectLayout layout, const std::string& label, engine::Color color,
                                       engine::Behaviour& target, const std::string& operation,
                                       std::optional<int> argument) {
  auto& o = e.create(name, &parent);
  auto& b = o.add<engine::Button>();
  b.layout = layout;
  b.onClick.add(target, operation, argument);
  auto& img = o.add<engine::Image>();
  img.layout = layout;
  img.sprite = "rounded";
  img.color = color;
  if (!label.empty()) {
    // Half the plate's height, capped at 30: a plate 40 high gets 20, and from 60 up it stays 30.
    // The height is read from layout.size, so the layout needs a real size and not a stretched
    // one.
    float size = std::min(30.0f, layout.size.y * 0.5f);
    text(e, o, name + "Label", fill(), label, size, {0.1f, 0.1f, 0.1f, 1});
  }
  return o;
}

engine::Slider& WidgetKit::slider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                  engine::RectLayout layout, float value, engine::Behaviour& target,
                                  const std::string& operation) {
  auto& s = e.create(name, &parent).add<engine::Slider>();
  s.layout = layout;
  // The starting value goes in silently and before the listener is added, so building a screen
  // does not call the operation.
  s.setWithoutNotify(value);
  s.onValueChanged.add(target, operation);
  return s;
}

}  // namespace scenes
