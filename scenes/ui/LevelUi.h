// Screen pieces of the level mode's scenes (the vehicle store, the level list, the
// levels), on the 1280x720 reference canvas: a canvas, texts, rounded buttons with a
// label, and overlay panels (a dimmed screen with a card in the middle). Buttons that
// carry a scene name are wired here: a plain way between screens is a SceneLoadButton on
// the button; a call that takes the name as its argument (a widget's handler passes at
// most a number) carries the name in the handler and reaches the behaviour through a
// reference, so a button whose behaviour is gone does nothing.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace scenes::level_ui {

// Anchors and pivot at `anchor` (fractions of the parent), offset and size in pixels.
engine::RectLayout at(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
// Fills the parent.
engine::RectLayout stretch();

inline constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{0.98f, 0.76f, 0.16f, 1};
inline constexpr engine::Color kGreen{0.35f, 0.78f, 0.36f, 1};
inline constexpr engine::Color kRed{0.88f, 0.3f, 0.26f, 1};
inline constexpr engine::Color kBlue{0.26f, 0.55f, 0.92f, 1};
inline constexpr engine::Color kGrey{0.88f, 0.9f, 0.92f, 1};

engine::SceneObject& canvas(engine::Engine& e, const std::string& name = "Canvas");
engine::Text& text(engine::Engine& e, engine::SceneObject& parent, const std::string& name, engine::RectLayout layout,
                   const std::string& words, float size, engine::Color color = kWhite);
engine::Image& image(engine::Engine& e, engine::SceneObject& parent, const std::string& name, engine::RectLayout layout,
                     const std::string& sprite, engine::Color color);
// A rounded plate that takes taps, with a dark label (empty: none).
engine::Button& button(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                       engine::RectLayout layout, const std::string& label, engine::Color color, float labelSize = 30);

// An overlay: the screen dimmed, a card of `cardSize` in the middle with a title at the
// top. Built inactive; returns the card, for the panel's own texts and buttons.
struct Overlay {
  engine::SceneObject* root;
  engine::SceneObject* card;
};
Overlay overlay(engine::Engine& e, engine::SceneObject& parent, const std::string& name, const std::string& title,
                engine::Color titleColor, engine::Vec2 cardSize, engine::Vec2 cardOffset = {0, 0});

// A tap loads `scene` (through a SceneLoadButton on the button).
void loadsScene(engine::Button& b, std::string scene);
// A tap calls `fn` of `target` with `argument` (a scene name), while `target` lives.
template <class T>
void callsWith(engine::Button& b, T& target, void (T::*fn)(const std::string&), std::string argument) {
  b.onClick.add([ref = engine::Ref<T>(target), fn, argument = std::move(argument)] {
    if (T* t = ref.get()) (t->*fn)(argument);
  });
}

}  // namespace scenes::level_ui
