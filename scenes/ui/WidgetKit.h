// Small helpers that make the widgets of a 1280x720 screen the same way everywhere: a
// layout anchored at a point of the parent, full-screen panels, plates, texts, buttons
// with a label wired to one operation, sliders.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace scenes {

class WidgetKit {
 public:
  // Anchored at `anchor` (fractions of the parent, 0,0 bottom left), the pivot in the
  // middle, `offset` reference pixels from the anchor.
  static engine::RectLayout at(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
  // Covering the whole parent.
  static engine::RectLayout fill();

  // An object with a Panel widget (a tinted rectangle, clear by default).
  static engine::SceneObject& panel(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                    engine::RectLayout layout, engine::Color color = {0, 0, 0, 0});
  // A rounded plate (an Image).
  static engine::SceneObject& plate(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                    engine::RectLayout layout, engine::Color color);
  static engine::Text& text(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                            engine::RectLayout layout, const std::string& words, float size,
                            engine::Color color = {1, 1, 1, 1});
  // A button (Button, then a rounded Image) with a centred label, clicking `operation` of
  // `target` (with `argument` when given).
  static engine::SceneObject& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                     engine::RectLayout layout, const std::string& label, engine::Color color,
                                     engine::Behaviour& target, const std::string& operation,
                                     std::optional<int> argument = std::nullopt);
  // A slider from 0 to 1 at `value` that calls `operation` of `target` when moved.
  static engine::Slider& slider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                engine::RectLayout layout, float value, engine::Behaviour& target,
                                const std::string& operation);
};

}  // namespace scenes
