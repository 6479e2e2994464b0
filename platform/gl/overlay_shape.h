// A shape that the platform draws over every widget, for things that live outside the
// game's scene: the ads a network shows on top of the game (banners, full-screen cards).
// Rectangles are in canvas units, like the widgets', so they scale with the UI.
#pragma once

#include <string>

#include "platform/gl/ui_layout.h"

namespace engine {

struct OverlayShape {
  UiRect rect;
  Color color{0, 0, 0, 0};  // the fill; fully transparent draws no fill
  float radius = -1;        // corner radius in canvas units; below 0 the corners are square
  std::string text;         // drawn over the fill, word-wrapped inside the rectangle
  float fontSize = 32;
  Color textColor{1, 1, 1, 1};
  Text::Align align = Text::Align::Center;
};

}  // namespace engine
