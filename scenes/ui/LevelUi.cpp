// Labels ignore the pointer, so a tap on a label reaches its button.
#include "scenes/ui/LevelUi.h"

#include "menus/SceneLoadButton.h"

namespace scenes::level_ui {

// Builds the pieces of a screen: the builders create a named object, put widgets on it and hand
// back the part a scene goes on to fill or wire. canvas() makes the root that the others are hung
// under. Their rectangles come from at() and stretch(): where both anchors are one point, the size
// is the widget's own; where they lie apart, it is added to the span between them, so a size of
// zero fills the parent.
engine::RectLayout at(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  return {anchor, anchor, anchor, offset, size};
}

engine::RectLayout stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

engine::SceneObject& canvas(engine::Engine& e, const std::string& name) {
  auto& c = e.create(name);
  auto& panel = c.add<engine::Panel>();
  panel.layout = stretch();
  // The root spans the screen; left on, this would make it a tap target wherever no button lies
  // over it.
  panel.raycastTarget = false;
  return c;
}

engine::Text& text(engine::Engine& e, engine::SceneObject& parent, const std::string& name, engine::RectLayout layout,
                   const std::string& words, float size, engine::Color color) {
  auto& t = e.create(name, &parent).add<engine::Text>();
  t.layout = layout;
  t.text = words;
  t.fontSize = size;
  t.color = color;
  t.raycastTarget = false;
  return t;
}

engine::Image& image(engine::Engine& e, engine::SceneObject& parent, const std::string& name, engine::RectLayout layout,
                     const std::string& sprite, engine::Color color) {
  auto& i = e.create(name, &parent).add<engine::Image>();
  i.layout = layout;
  i.sprite = sprite;
  i.color = color;
  i.raycastTarget = false;
  return i;
}

engine::Button& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       engine::RectLayout layout, const std::string& label, engine::Color color, float labelSize) {
  auto& o = e.create(name, &parent);
  auto& b = o.add<engine::Button>();
  b.layout = layout;
  auto& plate = o.add<engine::Image>();
  plate.layout = layout;
  plate.sprite = "rounded";
  plate.color = color;
  if (!label.empty()) text(e, o, name + "Label", stretch(), label, labelSize, kInk);
  return b;
}

Overlay overlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const std::string& title,
                engine::Color titleColor, engine::Vec2 cardSize, engine::Vec2 cardOffset) {
  auto& root = e.create(name, &parent);
  auto& dim = root.add<engine::Panel>();
  dim.layout = stretch();
  dim.color = {0.02f, 0.03f, 0.06f, 0.62f};
  auto& card = e.create(name + "Card", &root);
  auto& plate = card.add<engine::Image>();
  plate.layout = at({0.5f, 0.5f}, cardOffset, cardSize);
  plate.sprite = "rounded";
  plate.color = {0.1f, 0.12f, 0.18f, 0.96f};
  // The band sits 24 pixels under the card's top edge, 6 high and 48 narrower than the card, which
  // leaves 24 free on either side.
  image(e, card, name + "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 6}}, "", titleColor);
  // The title takes the strip from 40 to 120 pixels below the top edge, so a panel's own content
  // starts under that.
  text(e, card, name + "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 80}}, title, 56, titleColor);
  root.setActive(false);
  return {&root, &card};
}

void loadsScene(engine::Button& b, std::string scene) {
  auto& loader = b.object().add<SceneLoadButton>();
  loader.SceneName = std::move(scene);
  b.onClick.add(loader, "LoadSceneBtnFunction");
}

}  // namespace scenes::level_ui
