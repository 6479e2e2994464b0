// Plates are "rounded" images tinted by style; a card is a yellow edge with the card's
// face three pixels inside it. Overlays dim the screen with a Panel, which also keeps
// taps from reaching the screen underneath.
#include "scenes/ui/MenuPanelPiece.h"

#include "menus/MyMusicGamePlayMannager.h"
#include "art/ui_icons.h"
#include "scenes/menus/MenuArt.h"

namespace scenes::menu {
namespace {

// Makes the objects of a menu screen and returns them, or their main widget, for the caller to
// fill and wire. A screen starts at canvas(), and the other builders hang their objects under the
// parent they are given, with rectangles from fill() and pin(). lookOf() turns a style into a
// plate and a text colour for the two button builders, which also attach the click sound.
// overlay() stacks panel(), card() and label() and starts hidden.
struct Look {
  Color plate, text;
};

// Plain leaves the switch for the return below it, so a value outside the enumerators gets the
// dark see-through plate too. Link has a plate of zero alpha: only its text or icon shows, though
// the image is still there.
Look lookOf(Style s) {
  switch (s) {
    case Style::Primary: return {kTaxiYellow, kInk};
    case Style::Secondary: return {{0.23f, 0.25f, 0.36f, 1}, {1, 1, 1, 1}};
    case Style::Go: return {{0.18f, 0.7f, 0.35f, 1}, {1, 1, 1, 1}};
    case Style::Danger: return {{0.85f, 0.25f, 0.23f, 1}, {1, 1, 1, 1}};
    case Style::Link: return {{0, 0, 0, 0}, {0.55f, 0.78f, 1, 1}};
    case Style::Plain: break;
  }
  return {{0, 0, 0, 0.4f}, {1, 1, 1, 1}};
}

void clickSound(engine::Button& b) {
  b.onClick.add([] {
    // The audio manager is looked up at each tap, not when the button is built: a button made
    // before the manager exists still clicks later, and with no manager the tap is just silent.
    if (auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get()) audio->PlayOnClickSoundBtnFunction();
  });
}

}  // namespace

RectLayout fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

RectLayout pin(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

engine::SceneObject& canvas(engine::Engine& e) {
  // Both registrations run before the root exists, so they are done by the time a widget under it
  // names a sprite.
  MenuArt::registerAll();
  engine::UiIcons::registerAll();
  auto& c = e.create("Canvas");
  c.add<engine::Panel>().layout = fill();
  return c;
}

engine::SceneObject& backdrop(engine::Engine& e, engine::SceneObject& parent) {
  auto& b = e.create("Backdrop", &parent);
  auto& image = b.add<engine::Image>();
  image.layout = fill();
  image.sprite = "menu/background";
  image.raycastTarget = false;
  return b;
}

engine::SceneObject& panel(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, Color color) {
  auto& p = e.create(name, &parent);
  auto& w = p.add<engine::Panel>();
  w.layout = layout;
  w.color = color;
  return p;
}

engine::SceneObject& card(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout, Color color) {
  auto& edge = e.create(name, &parent);
  auto& rim = edge.add<engine::Image>();
  rim.layout = layout;
  rim.sprite = "rounded";
  rim.color = kCardEdge;
  auto& face = e.create("Face", &edge).add<engine::Image>();
  face.layout = fill(3);
  face.sprite = "rounded";
  face.color = color;
  // Content hung under the edge is a sibling of Face, not its child, so its layout is measured
  // from the outer rectangle, rim included.
  return edge;
}

engine::Text& label(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const std::string& text,
                    const RectLayout& layout, float fontSize, Color color, engine::Text::Align align) {
  auto& t = e.create(name, &parent).add<engine::Text>();
  t.layout = layout;
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.align = align;
  t.raycastTarget = false;
  return t;
}

engine::Image& picture(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const std::string& sprite, const RectLayout& layout, Color color) {
  auto& i = e.create(name, &parent).add<engine::Image>();
  i.layout = layout;
  i.sprite = sprite;
  i.color = color;
  i.raycastTarget = false;
  return i;
}

engine::Button& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const std::string& caption, const RectLayout& layout, Style style, float fontSize) {
  Look look = lookOf(style);
  auto& o = e.create(name, &parent);
  auto& plate = o.add<engine::Image>();
  plate.layout = layout;
  plate.sprite = "rounded";
  plate.color = look.plate;
  auto& b = o.add<engine::Button>();
  clickSound(b);
  label(e, o, "Label", caption, fill(6), fontSize, look.text);
  return b;
}

engine::Button& iconButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const std::string& sprite, const RectLayout& layout, Style style) {
  Look look = lookOf(style);
  auto& o = e.create(name, &parent);
  auto& plate = o.add<engine::Image>();
  plate.layout = layout;
  plate.sprite = "circle";
  plate.color = look.plate;
  auto& b = o.add<engine::Button>();
  clickSound(b);
  // The inset comes from the width alone and applies to both axes: a 100 x 100 button gets a 60 x
  // 60 icon, but a 100 x 40 one would leave it no height. Pass a square, pinned layout.
  picture(e, o, "Icon", sprite, fill(layout.size.x * 0.2f), look.text);
  return b;
}

engine::Slider& slider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const std::string& caption, const RectLayout& layout, float value) {
  auto& row = panel(e, parent, name + "Row", layout);
  label(e, row, "Caption", caption, {{0, 0}, {0.3f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, 28, kSoft, engine::Text::Align::Left);
  auto& s = e.create(name, &row).add<engine::Slider>();
  // The caption ends at 30% of the row and the slider begins at 32%: in a row 600 wide they take 0
  // to 180 and 192 to 600. The slider is 34 high whatever the row's height.
  s.layout = {{0.32f, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 34}};
  s.minValue = 0;
  s.maxValue = 1;
  s.value = value;
  return s;
}

engine::Text& coinCounter(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout) {
  auto& pill = e.create(name + "Pill", &parent);
  auto& plate = pill.add<engine::Image>();
  plate.layout = layout;
  plate.sprite = "rounded";
  plate.color = {0, 0, 0, 0.45f};
  plate.raycastTarget = false;
  float h = layout.size.y;
  picture(e, pill, "Coin", "ui/coin", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {h - 12, h - 12}});
  return label(e, pill, name, "0", {{0, 0}, {1, 1}, {0, 0.5f}, {h + 2, 0}, {-h - 14, 0}}, h * 0.55f,
               {1, 1, 1, 1}, engine::Text::Align::Right);
}

engine::SceneObject& overlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                             const std::string& title, Vec2 size) {
  auto& dim = panel(e, parent, name, fill(), kDim);
  auto& c = card(e, dim, "Card", pin({0.5f, 0.5f}, {0, 0}, size));
  label(e, c, "Title", title, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -22}, {-40, 54}}, 40, kTaxiYellow);
  // The dimmed panel is what must be activated to show the overlay. The returned card is its
  // child, so activating the card alone brings nothing up.
  dim.setActive(false);
  return c;
}

}  // namespace scenes::menu
