// What a minimap is drawn with, in canvas units: the round face, filled polygons cut to
// it (roads, then the route) and the marks' sprites. Pure geometry, so it is tested
// without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/gl/ui_layout.h"
#include "platform/ui.h"

namespace engine {

struct MiniMapShapes {
  struct Fill {
    std::vector<Vec2> points;  // convex
    Color color;
  };
  struct Sprite {
    Vec2 at;
    float size;
    float degreesClockwise;
    std::string sprite;
    Color color;
  };
  Vec2 middle;
  float faceRadius = 0;
  std::vector<Fill> fills;
  std::vector<Sprite> sprites;

  static constexpr int kFaceSides = 40;

  static MiniMapShapes of(const MiniMap& map, const UiRect& rect);
  // Where a world point lands on the map's rectangle (not cut to the face).
  static Vec2 project(const MiniMap& map, const UiRect& rect, Vec3 world);
};

}  // namespace engine
