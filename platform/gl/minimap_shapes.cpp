// The map turns so the heading points up: a world offset d (x, z) goes to the screen as
// (d . right, d . forward), right and forward being the heading's axes on the ground.
// Strips become four-cornered polygons, the route a strip per segment; each is cut to a
// polygon standing for the round face. Marks off the face are dropped, or pinned to the
// rim on their bearing.
#include "platform/gl/minimap_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/polygon_clip.h"

namespace engine {
namespace {

struct Frame {
  Vec2 middle;
  float scale;  // canvas units per metre
  Vec2 right, forward;
};

Frame frameOf(const MiniMap& map, const UiRect& rect) {
  float h = map.heading * kDegToRad;
  float face = std::min(rect.w, rect.h) * 0.5f;
  return {
      rect.center(), map.radius > 0 ? face / map.radius : 0, {std::cos(h), -std::sin(h)}, {std::sin(h), std::cos(h)}};
}

Vec2 toMap(const Frame& f, const MiniMap& map, float x, float z) {
  float dx = x - map.center.x, dz = z - map.center.z;
  return {f.middle.x + (dx * f.right.x + dz * f.right.y) * f.scale,
          f.middle.y + (dx * f.forward.x + dz * f.forward.y) * f.scale};
}

// A strip of `width` metres from a to b (x, z), as a polygon on the map; a strip with no
// length is a square round its point.
std::vector<Vec2> strip(const Frame& f, const MiniMap& map, Vec2 a, Vec2 b, float width) {
  float dx = b.x - a.x, dz = b.y - a.y, len = std::sqrt(dx * dx + dz * dz);
  float half = width * 0.5f;
  if (len <= 0)
    return {toMap(f, map, a.x - half, a.y - half), toMap(f, map, a.x + half, a.y - half),
            toMap(f, map, a.x + half, a.y + half), toMap(f, map, a.x - half, a.y + half)};
  float sx = -dz / len * half, sz = dx / len * half;  // across the strip
  return {toMap(f, map, a.x - sx, a.y - sz), toMap(f, map, b.x - sx, b.y - sz), toMap(f, map, b.x + sx, b.y + sz),
          toMap(f, map, a.x + sx, a.y + sz)};
}

}  // namespace

Vec2 MiniMapShapes::project(const MiniMap& map, const UiRect& rect, Vec3 world) {
  return toMap(frameOf(map, rect), map, world.x, world.z);
}

MiniMapShapes MiniMapShapes::of(const MiniMap& map, const UiRect& rect) {
  MiniMapShapes out;
  Frame f = frameOf(map, rect);
  out.middle = f.middle;
  out.faceRadius = std::min(rect.w, rect.h) * 0.5f;
  if (f.scale <= 0) return out;
  std::vector<Vec2> face = circleOutline(f.middle, out.faceRadius, kFaceSides);
  auto add = [&](const std::vector<Vec2>& polygon, Color c) {
    std::vector<Vec2> cut = clipToConvex(polygon, face);
    if (!cut.empty()) out.fills.push_back({std::move(cut), c});
  };
  for (const MiniMap::Strip& s : map.roads) add(strip(f, map, s.from, s.to, s.width), map.roadColor);
  for (std::size_t i = 0; i + 1 < map.route.size(); ++i)
    add(strip(f, map, {map.route[i].x, map.route[i].z}, {map.route[i + 1].x, map.route[i + 1].z}, map.routeWidth),
        map.routeColor);
  for (const MiniMap::Mark& m : map.marks) {
    Vec2 at = toMap(f, map, m.at.x, m.at.z);
    Vec2 off = at - f.middle;
    float dist = std::sqrt(off.x * off.x + off.y * off.y), reach = out.faceRadius - m.size * 0.5f;
    if (dist > reach) {
      if (!m.pinToRim || dist <= 0) continue;
      at = f.middle + off * (std::max(reach, 0.0f) / dist);
    }
    float turn = m.turns ? m.heading - map.heading : 0;
    out.sprites.push_back({at, m.size, turn, m.sprite, m.color});
  }
  return out;
}

}  // namespace engine
