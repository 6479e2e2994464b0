// The footprint is walked so that each wall's bottom edge, crossed with up, points out
// of the building. Facade uvs are metres over 12 (four bays, four storeys per texture
// tile), counted down from the roof line so the top storey always shows whole windows.
#include "art/building_kit.h"

#include <cmath>

#include "art/scatter.h"
namespace engine {
namespace {

// The four walls between heights y0 and y1, uv'd by `uvFor`.
template <class Uv>
void ring(MeshBuilder& b, Vec3 base, Vec2 size, float y0, float y1, Uv uvFor) {
  float hx = size.x * 0.5f, hz = size.y * 0.5f;
  Vec3 corners[4] = {{hx, 0, -hz}, {-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}};
  for (int i = 0; i < 4; ++i) {
    Vec3 p0 = base + corners[i], p1 = base + corners[(i + 1) % 4];
    float len = distance(p0, p1);
    Vec3 out = normalized(cross(p1 - p0, Vec3::up()));
    Vec3 a = p0 + Vec3{0, y0, 0}, c = p1 + Vec3{0, y0, 0}, d = p1 + Vec3{0, y1, 0}, e = p0 + Vec3{0, y1, 0};
    b.polygon({a, c, d, e}, {uvFor(0, y0), uvFor(len, y0), uvFor(len, y1), uvFor(0, y1)}, out);
  }
}

}  // namespace

Color BuildingKit::tint(int index) {
  static const Color tints[] = {{0.93f, 0.87f, 0.74f, 1}, {0.85f, 0.55f, 0.42f, 1}, {0.72f, 0.8f, 0.86f, 1},
                                {0.7f, 0.38f, 0.3f, 1},   {0.86f, 0.85f, 0.82f, 1}, {0.78f, 0.72f, 0.55f, 1},
                                {0.62f, 0.66f, 0.6f, 1},  {0.95f, 0.75f, 0.55f, 1}};
  return tints[static_cast<unsigned>(index) % (sizeof tints / sizeof tints[0])];
}

void BuildingKit::building(const Walls& into, Vec3 base, Vec2 size, int storeys, Color tint, int seed) {
  storeys = std::max(storeys, 0);
  float top = kShopHeight + kStoreyHeight * static_cast<float>(storeys);
  into.shops.place({});
  into.shops.color({1, 1, 1, 1});
  ring(into.shops, base, size, 0, kShopHeight, [](float u, float y) {
    return Vec2{u / 12, (kShopHeight - y) / kShopHeight};
  });
  if (storeys > 0) {
    into.walls.place({});
    into.walls.color(tint);
    ring(into.walls, base, size, kShopHeight, top, [top](float u, float y) { return Vec2{u / 12, (top - y) / 12}; });
  }
  MeshBuilder& r = into.roofs;
  r.place({});
  // A ledge over the shops, the roof, its parapet.
  r.color({tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1});
  r.box(base + Vec3{0, kShopHeight + 0.1f, 0}, {size.x + 0.3f, 0.2f, size.y + 0.3f}, 2);
  r.color({0.42f, 0.42f, 0.44f, 1});
  r.plane(base + Vec3{0, top, 0}, size.x, size.y, 3);
  r.color({tint.r * 0.85f, tint.g * 0.85f, tint.b * 0.85f, 1});
  float t = 0.3f, h = 0.6f;
  r.box(base + Vec3{0, top + h * 0.5f, size.y * 0.5f - t * 0.5f}, {size.x, h, t}, 2, false);
  r.box(base + Vec3{0, top + h * 0.5f, -size.y * 0.5f + t * 0.5f}, {size.x, h, t}, 2, false);
  r.box(base + Vec3{size.x * 0.5f - t * 0.5f, top + h * 0.5f, 0}, {t, h, size.y - 2 * t}, 2, false);
  r.box(base + Vec3{-size.x * 0.5f + t * 0.5f, top + h * 0.5f, 0}, {t, h, size.y - 2 * t}, 2, false);
  // Rooftop plant: a box, and on some buildings a water tank.
  r.color({0.6f, 0.6f, 0.62f, 1});
  Vec3 unit =
      base + Vec3{(scatter(seed, 1) - 0.5f) * size.x * 0.4f, top + 0.6f, (scatter(seed, 2) - 0.5f) * size.y * 0.4f};
  r.box(unit, {2.2f, 1.2f, 1.6f}, 2, false);
  if (scatter(seed, 3) > 0.5f && size.x > 8 && size.y > 8) {
    r.color({0.45f, 0.33f, 0.25f, 1});
    r.cylinder(base + Vec3{-(scatter(seed, 1) - 0.5f) * size.x * 0.4f, top, -(scatter(seed, 2) - 0.5f) * size.y * 0.4f},
               1.1f, 2.4f, 7);
  }
}

}  // namespace engine
