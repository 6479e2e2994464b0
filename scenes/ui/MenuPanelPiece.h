// The building blocks of the menu screens on the 1280x720 landscape canvas: the canvas
// itself, the dusk backdrop, dimmed overlay panels, rounded cards, labels, buttons in
// the game's styles (a rounded plate with a caption, or an icon), sliders and the coin
// counter. Every button also plays the click of the persistent audio manager.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace scenes::menu {

using engine::Color;
using engine::RectLayout;
using engine::Vec2;

// The game's colours.
inline constexpr Color kTaxiYellow{0.99f, 0.77f, 0.13f, 1};
inline constexpr Color kInk{0.1f, 0.09f, 0.13f, 1};        // text on yellow
inline constexpr Color kCard{0.1f, 0.1f, 0.16f, 0.94f};    // panels' cards
inline constexpr Color kCardEdge{0.99f, 0.77f, 0.13f, 0.9f};
inline constexpr Color kSoft{0.78f, 0.8f, 0.88f, 1};       // secondary text
inline constexpr Color kDim{0, 0, 0, 0.6f};                // behind an overlay's card

enum class Style { Primary, Secondary, Go, Danger, Link, Plain };

// Stretched over the whole parent, with `inset` pixels left free on every side.
RectLayout fill(float inset = 0);
// Pinned at `anchor` of the parent (also the pivot), `offset` from it, `size` big.
RectLayout pin(Vec2 anchor, Vec2 offset, Vec2 size);

// "Canvas": the root of a screen's widgets, covering the screen.
engine::SceneObject& canvas(engine::Engine& e);
// The dusk skyline behind a menu.
engine::SceneObject& backdrop(engine::Engine& e, engine::SceneObject& parent);
// A panel: an object with a Panel widget (transparent unless `color` says otherwise).
engine::SceneObject& panel(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const RectLayout& layout, Color color = {0, 0, 0, 0});
// A rounded card with a thin yellow edge; its content goes under the returned object.
engine::SceneObject& card(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout, Color color = kCard);
engine::Text& label(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const std::string& text,
                    const RectLayout& layout, float fontSize = 28, Color color = {1, 1, 1, 1},
                    engine::Text::Align align = engine::Text::Align::Center);
engine::Image& picture(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const std::string& sprite, const RectLayout& layout, Color color = {1, 1, 1, 1});
// A rounded plate with a caption (child "Label").
engine::Button& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const std::string& caption, const RectLayout& layout, Style style = Style::Primary,
                       float fontSize = 30);
// A round plate with an icon (child "Icon").
engine::Button& iconButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                           const std::string& sprite, const RectLayout& layout, Style style = Style::Secondary);
// A labelled slider from 0 to 1 (the slider is the child `name`).
engine::Slider& slider(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       const std::string& caption, const RectLayout& layout, float value);
// A pill with the coin icon and the balance; returns the balance text (object `name`).
engine::Text& coinCounter(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                          const RectLayout& layout);
// A full-screen overlay: a dimmed panel (object `name`, inactive) with a centred card
// of `size` and a title; returns the card.
engine::SceneObject& overlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                             const std::string& title, Vec2 size);

}  // namespace scenes::menu
