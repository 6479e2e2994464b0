// The widgets of every screen on the 1280x720 landscape reference canvas, made the same
// way everywhere: layouts, the canvas and the dusk backdrop, panels, plates and cards,
// texts and images, buttons (the menus' styled buttons and plain tinted plates), sliders,
// the coin counter and overlay panels. Every builder takes the parent, the object's name
// and its layout first, then what it shows. The colours come from the style table
// (UiStyle.h).
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "scenes/ui/UiStyle.h"

namespace scenes::ui {

using engine::RectLayout;
using engine::Vec2;

// What a thumb needs: the smaller side of anything the player taps, and the room
// between two such targets. A phone held sideways is about 390 CSS pixels high and
// shows the 720 units of the canvas's height, so these are 44 and 8 of its pixels.
inline constexpr float kTapSize = 84;
inline constexpr float kTapGap = 16;

// The game's button styles, one set for every screen: the plate's colour and the
// caption's (or the icon's). Primary: the screen's main step (yellow, dark caption);
// Secondary: the other choices and Back; Go: going on or driving off; Danger: leaving or
// refusing; Link: a web address; Plain: quiet choices over a picture.
enum class Style { Primary, Secondary, Go, Danger, Link, Plain };
struct Look {
  Color plate, text;
};
Look lookOf(Style style);

// Stretched over the whole parent, with `inset` pixels left free on every side.
RectLayout fill(float inset = 0);
// Pinned at `anchor` of the parent (fractions, 0,0 bottom left; also the pivot),
// `offset` reference pixels from it, `size` big.
RectLayout pin(Vec2 anchor, Vec2 offset, Vec2 size);
// Anchored at `anchor` of the parent with the widget's middle there, `offset` from it.
RectLayout centred(Vec2 anchor, Vec2 offset, Vec2 size);

// The root of a screen's widgets, covering the screen (the menus' pictures and the
// icons are registered with it).
engine::SceneObject& canvas(engine::Engine& e, const std::string& name = "Canvas");
// The dusk skyline behind a menu.
engine::SceneObject& backdrop(engine::Engine& e, engine::SceneObject& parent);
// An object with a Panel widget (a tinted rectangle, clear by default: a clear panel
// lets taps through, a tinted one takes them).
engine::SceneObject& panel(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, Color color = {0, 0, 0, 0});
// A rounded plate (an Image) that lets taps through.
engine::SceneObject& plate(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, Color color);
// A rounded card with a thin yellow edge; its content goes under the returned object.
engine::SceneObject& card(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout, Color color = kCard);
// Texts and images let taps through to the button they sit on.
engine::Text& text(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const RectLayout& layout,
                   const std::string& words, float fontSize = 28, Color color = kWhite,
                   engine::Text::Align align = engine::Text::Align::Center);
engine::Image& image(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const RectLayout& layout,
                     const std::string& sprite, Color color = kWhite);

// The menus' buttons, each also playing the click of the persistent audio manager:
// a rounded plate with a caption (child "Label"), and a round plate with an icon
// (child "Icon").
engine::Button& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const RectLayout& layout, const std::string& caption, Style style = Style::Primary,
                       float fontSize = 30);
engine::Button& iconButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, const std::string& sprite, Style style = Style::Secondary);
// A rounded plate in a button style that takes taps, with a caption (child
// "<name>Label"; empty: none) no taller than half the plate. The Button comes first on
// the object: it takes the pointer and gives the layout, the Image is only its look.
engine::Button& plateButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                            const RectLayout& layout, const std::string& caption, Style style, float fontSize = 30);

// A slider from 0 to 1 at `value`.
engine::Slider& slider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const RectLayout& layout, float value);
// A row with a caption on the left and a slider from 0 to 1 (the child `name`).
engine::Slider& labelledSlider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                               const RectLayout& layout, const std::string& caption, float value);
// A pill with the coin icon and the balance; returns the balance text (object `name`).
engine::Text& coinCounter(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout);

// The menus' overlay: a dimmed panel (object `name`, inactive) with a centred card of
// `size` and a yellow title; returns the card.
engine::SceneObject& overlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                             const std::string& title, Vec2 size);
// The level mode's overlay: the screen dimmed, a card of `cardSize` with a band and a
// title in `titleColor` at the top. Built inactive; returns both, the card for the
// panel's own texts and buttons.
struct Overlay {
  engine::SceneObject* root;
  engine::SceneObject* card;
};
Overlay bandedOverlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const std::string& title,
                      Color titleColor, Vec2 cardSize, Vec2 cardOffset = {0, 0});

// A tap loads `scene` (through a SceneLoadButton on the button).
void loadsScene(engine::Button& b, std::string scene);
// A tap calls the operation of `target` that takes a text with `argument` (a scene name).
inline void callsWith(engine::Button& b, engine::Behaviour& target, std::string operation, std::string argument) {
  b.onClick.addWithText(target, std::move(operation), std::move(argument));
}

}  // namespace scenes::ui
