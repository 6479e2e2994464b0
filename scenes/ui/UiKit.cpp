// Plates are "rounded" images tinted from the style table; a card is a yellow edge with
// the card's face three pixels inside it. Overlays dim the screen with a tinted Panel,
// which also keeps taps from reaching the screen underneath.
#include "scenes/ui/UiKit.h"

#include <algorithm>

#include "art/ui_icons.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "menus/SceneLoadButton.h"
#include "scenes/menus/MenuArt.h"
#include "scenes/ui/SafeArea.h"

namespace scenes::ui {
namespace {

// The audio manager is looked up at each tap, not when the button is built, so a screen may be
// built before the manager exists; with no instance the tap makes no sound and its other listeners
// are unaffected.
void clickSound(engine::Button& b) {
  b.onClick.add([] {
    if (auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get()) audio->PlayOnClickSoundBtnFunction();
  });
}

// A widget that only shows something: taps go through it to what lies under it.
template <class W>
W& passive(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const RectLayout& layout) {
  // Clearing raycastTarget is what lets a caption or icon cover its button without taking the tap
  // meant for it.
  auto& w = e.create(name, &parent).add<W>();
  w.layout = layout;
  w.raycastTarget = false;
  return w;
}

// Leaves raycastTarget as the widget sets it, so a caller whose image must let taps through has to
// clear it on the result, as plate does.
engine::Image& roundedImage(engine::SceneObject& o, const RectLayout& layout, Color color) {
  auto& img = o.add<engine::Image>();
  img.layout = layout;
  img.sprite = "rounded";
  img.color = color;
  return img;
}

}  // namespace

// Plain breaks out to the last return, which also serves a value outside the enum, so every path
// yields a look.
Look lookOf(Style s) {
  switch (s) {
    case Style::Primary: return {kTaxiYellow, kInk};
    case Style::Secondary: return {kSecondaryPlate, kWhite};
    case Style::Go: return {kGoPlate, kWhite};
    case Style::Danger: return {kDangerPlate, kWhite};
    case Style::Link: return {{0, 0, 0, 0}, kLinkText};
    case Style::Plain: break;
  }
  return {kPlainPlate, kWhite};
}

// With the anchors at the parent's corners, the size is a difference from the parent's size: an
// inset of 6 gives -12 on each axis, and the centred pivot splits that into 6 on every side.
RectLayout fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

// The one point serves as both anchors and the pivot, so an offset is measured edge to edge: at
// {0.5, 1} an offset of {0, -96} puts the widget's top 96 below the parent's top.
RectLayout pin(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

// Unlike pin, the pivot stays in the middle whatever the anchor, so at a parent's corner with no
// offset three quarters of the widget lies outside.
RectLayout centred(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, {0.5f, 0.5f}, offset, size}; }

engine::SceneObject& canvas(engine::Engine& e, const std::string& name) {
  // The sprites are registered before the canvas object exists, so widgets built under it can name
  // them at once.
  MenuArt::registerAll();
  engine::UiIcons::registerAll();
  auto& c = e.create(name);
  c.add<engine::Panel>().layout = fill();
  return c;
}

engine::SceneObject& backdrop(engine::Engine& e, engine::SceneObject& parent) {
  return image(e, parent, "Backdrop", fill(), "menu/background").object();
}

engine::SceneObject& panel(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, Color color) {
  auto& p = e.create(name, &parent);
  auto& w = p.add<engine::Panel>();
  w.layout = layout;
  w.color = color;
  return p;
}

engine::SceneObject& plate(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, Color color) {
  auto& o = e.create(name, &parent);
  roundedImage(o, layout, color).raycastTarget = false;
  return o;
}

engine::SceneObject& card(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout, Color color) {
  // The outer image has the full layout in the edge colour and the face is inset by 3: a 600 by
  // 400 card gets a 594 by 394 face, and the rim left over is the yellow line.
  auto& edge = e.create(name, &parent);
  roundedImage(edge, layout, kCardEdge);
  roundedImage(e.create("Face", &edge), fill(3), color);
  return edge;
}

engine::Text& text(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const RectLayout& layout,
                   const std::string& words, float fontSize, Color color, engine::Text::Align align) {
  auto& t = passive<engine::Text>(e, parent, name, layout);
  t.text = words;
  t.fontSize = fontSize;
  t.color = color;
  t.align = align;
  return t;
}

engine::Image& image(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const RectLayout& layout,
                     const std::string& sprite, Color color) {
  auto& i = passive<engine::Image>(e, parent, name, layout);
  i.sprite = sprite;
  i.color = color;
  return i;
}

engine::Button& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const RectLayout& layout, const std::string& caption, Style style, float fontSize) {
  Look look = lookOf(style);
  auto& o = e.create(name, &parent);
  roundedImage(o, layout, look.plate);
  auto& b = o.add<engine::Button>();
  clickSound(b);
  // The label is a child inset by 6, so it follows the plate's size, and being passive it leaves
  // the tap to the Button on the parent.
  text(e, o, "Label", fill(6), caption, fontSize, look.text);
  return b;
}

engine::Button& iconButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, const std::string& sprite, Style style) {
  Look look = lookOf(style);
  auto& o = e.create(name, &parent);
  auto& round = o.add<engine::Image>();
  round.layout = layout;
  round.sprite = "circle";
  round.color = look.plate;
  auto& b = o.add<engine::Button>();
  clickSound(b);
  // The inset is a fifth of the width on every side, so a 100 by 100 button shows a 60 by 60 icon.
  // The height is not considered, so the layout should be square and carry a real size, not a
  // stretched one.
  image(e, o, "Icon", fill(layout.size.x * 0.2f), sprite, look.text);
  return b;
}

engine::Button& plateButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                            const RectLayout& layout, const std::string& caption, Style style, float fontSize) {
  Look look = lookOf(style);
  auto& o = e.create(name, &parent);
  auto& b = o.add<engine::Button>();
  b.layout = layout;
  roundedImage(o, layout, look.plate);
  // The font is capped at half the plate's height: 30 on a plate 50 high becomes 25. An empty
  // caption creates no child, so there is then no label object to find by name. No click sound is
  // added here, unlike in button and iconButton.
  if (!caption.empty())
    text(e, o, name + "Label", fill(), caption, std::min(fontSize, layout.size.y * 0.5f), look.text);
  return b;
}

engine::Slider& slider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const RectLayout& layout, float value) {
  auto& s = e.create(name, &parent).add<engine::Slider>();
  s.layout = layout;
  s.minValue = 0;
  s.maxValue = 1;
  // The range is set before the value, and the value goes in without raising onValueChanged, so
  // showing a stored setting does not count as the player changing it.
  s.setWithoutNotify(value);
  return s;
}

engine::Slider& labelledSlider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                               const RectLayout& layout, const std::string& caption, float value) {
  // The row takes the caller's layout and the name with "Row" added, which leaves the plain name
  // to the slider. The parts are placed by fractions: in a row 370 wide the caption gets the first
  // 111 and the slider runs from about 118 to the right end.
  auto& row = panel(e, parent, name + "Row", layout);
  text(e, row, "Caption", {{0, 0}, {0.3f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, caption, 28, kSoft,
       engine::Text::Align::Left);
  return slider(e, row, name, {{0.32f, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 34}}, value);
}

engine::Text& coinCounter(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout) {
  auto& pill = plate(e, parent, name + "Pill", layout, kShade);
  // Everything inside scales with the height. At 60 the coin is 48 square and ends 56 from the
  // left, the text starts at 62 and stops 12 short of the right end, and the font is 33. The "0"
  // stands until the caller writes a balance.
  float h = layout.size.y;
  image(e, pill, "Coin", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {h - 12, h - 12}}, "ui/coin");
  return text(e, pill, name, {{0, 0}, {1, 1}, {0, 0.5f}, {h + 2, 0}, {-h - 14, 0}}, "0", h * 0.55f, kWhite,
              engine::Text::Align::Right);
}

engine::SceneObject& overlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                             const std::string& title, Vec2 size) {
  auto& dim = panel(e, parent, name, fill(), kDim);
  auto& c = card(e, dim, "Card", pin({0.5f, 0.5f}, {0, 0}, size));
  // Set on the outer image because that widget holds the card's layout; card always adds one, so
  // the pointer needs no check.
  c.get<engine::Image>()->keepClearOf = {kLargeBannerArea};  // the banner shows with overlays
  text(e, c, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -22}, {-40, 54}}, title, 40, kTaxiYellow);
  // Switched off at the root once the content is built; showing the overlay means activating this
  // panel, the parent of the returned card.
  dim.setActive(false);
  return c;
}

Overlay bandedOverlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const std::string& title,
                      Color titleColor, Vec2 cardSize, Vec2 cardOffset) {
  auto& root = panel(e, parent, name, fill(), kLevelDim);
  // The child names are built from the overlay's name, so several overlays on one canvas keep
  // distinct cards, bands and titles.
  auto& card = e.create(name + "Card", &root);
  roundedImage(card, pin({0.5f, 0.5f}, cardOffset, cardSize), kLevelCard);
  // The band lies 24 to 30 below the card's top, 24 in from each side, and the title's box starts
  // at 40, clear of it.
  image(e, card, name + "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 6}}, "", titleColor);
  text(e, card, name + "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 80}}, title, 56, titleColor);
  root.setActive(false);
  return {&root, &card};
}

// The loader sits on the button's own object and keeps the scene name there. Each call adds
// another loader and another listener, so call it once per button. The operation is bound by its
// name as text, which must match the one SceneLoadButton answers to.
void loadsScene(engine::Button& b, std::string scene) {
  auto& loader = b.object().add<SceneLoadButton>();
  loader.SceneName = std::move(scene);
  b.onClick.add(loader, "LoadSceneBtnFunction");
}

}  // namespace scenes::ui
