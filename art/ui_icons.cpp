// Each icon is a test of whether a point lies inside its shape, sampled 4 x 4 times per
// pixel for smooth edges (baked at build time: see art/baked_textures.h). Points are in -1..1 with y up.
#include "art/ui_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/baked_textures.h"
#include "platform/render.h"

namespace engine {
namespace {

using Shape = std::function<bool(float x, float y)>;

bool roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  float dx = std::max(std::fabs(x - cx) - (hw - r), 0.0f), dy = std::max(std::fabs(y - cy) - (hh - r), 0.0f);
  return std::fabs(x - cx) <= hw && std::fabs(y - cy) <= hh && dx * dx + dy * dy <= r * r;
}

// Inside the triangle abc (either winding).
bool triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
  float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// An icon: `wide` texels across for every 128 down, x running over -wide/128..wide/128
// and y over -1..1.
struct Icon {
  std::string name;
  Shape shape;
  Color color;
  int wide;
};
constexpr int kIconHeight = 128;

std::vector<Icon>& catalogue() {
  static std::vector<Icon> icons;
  return icons;
}

// Adds an icon to the catalogue.
void paint(const std::string& name, Shape shape, Color color = {1, 1, 1, 1}, int wide = 128) {
  catalogue().push_back({name, std::move(shape), color, wide});
}

TextureRef draw(const Icon& icon) {
  const int n = kIconHeight, k = 4, wide = icon.wide;
  auto t = std::make_shared<Texture>(icon.name, wide, n);
  t->repeat = false;
  for (int py = 0; py < n; ++py)
    for (int px = 0; px < wide; ++px) {
      int hits = 0;
      for (int sy = 0; sy < k; ++sy)
        for (int sx = 0; sx < k; ++sx) {
          float x = ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / k) * 2 - static_cast<float>(wide)) / n;
          float y = 1 - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / k) / n * 2;
          hits += icon.shape(x, y) ? 1 : 0;
        }
      t->setPixel(px, py, {icon.color.r, icon.color.g, icon.color.b, static_cast<float>(hits) / (k * k)});
    }
  return t;
}

bool ring(float x, float y, float cx, float cy, float inner, float outer) {
  float r = std::hypot(x - cx, y - cy);
  return r >= inner && r <= outer;
}

// Inside the quadrilateral abcd (convex, either winding).
bool quadrilateral(float x, float y, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return triangle(x, y, a.x, a.y, b.x, b.y, c.x, c.y) || triangle(x, y, a.x, a.y, c.x, c.y, d.x, d.y);
}

// A bulb horn facing right: a rubber bulb to squeeze, a short neck and a bell that
// flares out to a rim, all one piece (sound waves beside it read as a loudspeaker's volume).
bool horn(float x, float y) {
  float bx = (x + 0.56f) / 0.36f, by = y / 0.42f;
  bool bulb = bx * bx + by * by <= 1;
  bool neck = roundedBox(x, y, -0.14f, 0, 0.16f, 0.1f, 0.02f);
  float t = (x + 0.02f) / 0.82f;
  bool bell = t >= 0 && t <= 1 && std::fabs(y) <= 0.1f + 0.52f * t * t;
  bool rim = roundedBox(x, y, 0.82f, 0, 0.08f, 0.7f, 0.05f);
  return bulb || neck || bell || rim;
}

// The half of an ellipse right of its middle (cx, cy), radii rx and ry.
bool rightHalfEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  float u = (x - cx) / rx, v = (y - cy) / ry;
  return x >= cx && u * u + v * v <= 1;
}

// Bold capitals for the forward/reverse toggle: D (drive) and R (reverse), strokes about
// 0.28 wide, each one piece round one hole.
bool letterD(float x, float y) {
  bool outer = roundedBox(x, y, -0.26f, 0, 0.26f, 0.74f, 0.02f) || rightHalfEllipse(x, y, 0.0f, 0, 0.56f, 0.74f);
  bool hole = (x >= -0.24f && x <= 0.0f && std::fabs(y) <= 0.46f) || rightHalfEllipse(x, y, 0.0f, 0, 0.28f, 0.46f);
  return outer && !hole;
}

bool letterR(float x, float y) {
  bool stem = roundedBox(x, y, -0.38f, 0, 0.14f, 0.74f, 0.02f);
  bool bowl =
      (x >= -0.52f && x <= -0.02f && y >= -0.06f && y <= 0.74f) || rightHalfEllipse(x, y, -0.02f, 0.34f, 0.5f, 0.4f);
  bool hole =
      (x >= -0.24f && x <= -0.02f && y >= 0.2f && y <= 0.48f) || rightHalfEllipse(x, y, -0.02f, 0.34f, 0.22f, 0.14f);
  bool leg = quadrilateral(x, y, {-0.14f, 0.0f}, {0.18f, 0.0f}, {0.58f, -0.74f}, {0.26f, -0.74f});
  return stem || (bowl && !hole) || leg;
}

// A padlock: a shackle over a body with a keyhole.
bool padlock(float x, float y) {
  bool shackle = (y >= 0.2f && ring(x, y, 0, 0.2f, 0.26f, 0.46f)) ||
                 (y < 0.2f && y > -0.1f && std::fabs(x) >= 0.26f && std::fabs(x) <= 0.46f);
  bool body = roundedBox(x, y, 0, -0.42f, 0.64f, 0.48f, 0.1f);
  bool keyhole = std::hypot(x, y + 0.3f) <= 0.12f || (std::fabs(x) <= 0.05f && y <= -0.3f && y >= -0.66f);
  return shackle || (body && !keyhole);
}

// Two beamed notes: the radio.
bool notes(float x, float y) {
  auto head = [&](float cx, float cy) {
    float u = (x - cx) * 0.9f + (y - cy) * 0.45f, v = -(x - cx) * 0.45f + (y - cy) * 0.9f;
    return u * u / (0.26f * 0.26f) + v * v / (0.18f * 0.18f) <= 1;
  };
  bool heads = head(-0.42f, -0.55f) || head(0.42f, -0.4f);
  bool stems =
      roundedBox(x, y, -0.2f, 0.05f, 0.055f, 0.6f, 0.02f) || roundedBox(x, y, 0.64f, 0.2f, 0.055f, 0.6f, 0.02f);
  bool beam = quadrilateral(x, y, {-0.255f, 0.42f}, {0.695f, 0.58f}, {0.695f, 0.8f}, {-0.255f, 0.64f});
  return heads || stems || beam;
}

// The steering wheel of the scheme button: a rim, a cross bar and a hub.
bool wheel(float x, float y) {
  float r = std::hypot(x, y);
  return (r > 0.62f && r < 0.86f) || (r < 0.66f && std::fabs(y) < 0.11f) ||
         (r < 0.66f && y < 0 && std::fabs(x) < 0.1f) || r < 0.24f;
}

// A phone held on its side, tipped: the tilt scheme.
bool phone(float x, float y) {
  float c = std::cos(0.35f), s = std::sin(0.35f);
  float u = c * x + s * y, v = -s * x + c * y;
  return roundedBox(u, v, 0, 0, 0.82f, 0.46f, 0.1f) && !roundedBox(u, v, 0.04f, 0, 0.62f, 0.32f, 0.04f);
}

// `shape` drawn at `share` of the icon's size, leaving a margin round it (for icons
// that fill a whole plate).
Shape padded(Shape shape, float share) {
  return [shape, share](float x, float y) { return shape(x / share, y / share); };
}

// The taxi on the map: an arrowhead with a notch at its back.
bool pointer(float x, float y) {
  return triangle(x, y, 0, 0.85f, 0.68f, -0.72f, 0, -0.32f) || triangle(x, y, 0, 0.85f, 0, -0.32f, -0.68f, -0.72f);
}

// The goal on the map: a pin with a hole.
bool pin(float x, float y) {
  bool head = std::hypot(x, y - 0.28f) <= 0.56f && std::hypot(x, y - 0.28f) >= 0.22f;
  return head || (triangle(x, y, -0.46f, 0.05f, 0.46f, 0.05f, 0, -0.92f) && std::hypot(x, y - 0.28f) >= 0.22f);
}

// A pedal's pad as the driver sees it, tipped away: a trapezoid from `bottom` to `top`,
// its half width `low` at the bottom and `high` at the top, with rubber ribs across it
// (slots inside a rim, one every 0.24).
bool pad(float x, float y, float bottom, float top, float low, float high) {
  if (y < bottom || y > top) return false;
  float t = (y - bottom) / (top - bottom), half = low + (high - low) * t;
  if (std::fabs(x) > half) return false;
  bool inside = std::fabs(x) < half - 0.15f && y > bottom + 0.14f && y < top - 0.14f;
  float phase = std::fmod(y - bottom + 0.02f, 0.24f);
  return !(inside && phase < 0.11f);
}

// The accelerator: a tall pad hinged on the floor (the bar across its foot).
bool accelerator(float x, float y) {
  bool hinge = roundedBox(x, y, 0, -0.8f, 0.5f, 0.08f, 0.04f) || roundedBox(x, y, 0, -0.68f, 0.14f, 0.08f, 0);
  return hinge || pad(x, y, -0.62f, 0.86f, 0.44f, 0.32f);
}

// The brake: a wide pad hanging from its arm, which runs up and back to the pivot.
bool brakePedal(float x, float y) {
  bool arm = quadrilateral(x, y, {-0.1f, -0.05f}, {0.1f, -0.05f}, {0.4f, 0.88f}, {0.2f, 0.88f});
  return arm || pad(x, y, -0.72f, 0.08f, 0.74f, 0.62f);
}

void describeAll() {
  paint("ui/arrow_left", [](float x, float y) { return triangle(x, y, -0.7f, 0, 0.45f, 0.65f, 0.45f, -0.65f); });
  paint("ui/arrow_right", [](float x, float y) { return triangle(x, y, 0.7f, 0, -0.45f, 0.65f, -0.45f, -0.65f); });
  paint("ui/play", [](float x, float y) { return triangle(x, y, 0.65f, 0, -0.45f, 0.7f, -0.45f, -0.7f); });
  paint("ui/pause", [](float x, float y) {
    return roundedBox(x, y, -0.3f, 0, 0.16f, 0.62f, 0.08f) || roundedBox(x, y, 0.3f, 0, 0.16f, 0.62f, 0.08f);
  });
  paint("ui/pedal", accelerator);
  paint("ui/brake", brakePedal);
  paint("ui/coin",
        [](float x, float y) {
          float r = std::sqrt(x * x + y * y);
          bool ring = r > 0.62f && r < 0.7f;
          bool mark = roundedBox(x, y, 0, 0, 0.12f, 0.38f, 0.06f);
          return r < 0.9f && !ring && !mark;
        },
        {1, 0.8f, 0.2f, 1});
  paint("ui/horn", horn);
  paint("ui/radio", notes);
  paint("ui/lock", padlock);
  paint("ui/gear_drive", letterD);
  paint("ui/gear_reverse", letterR);
  // The scheme button's icons fill its plate: they keep a margin.
  const float schemeShare = 0.6f;
  paint("ui/control_buttons", padded(
                                  [](float x, float y) {
                                    return triangle(x, y, -0.9f, 0, -0.15f, 0.62f, -0.15f, -0.62f) ||
                                           triangle(x, y, 0.9f, 0, 0.15f, 0.62f, 0.15f, -0.62f);
                                  },
                                  schemeShare));
  paint("ui/control_wheel", padded(wheel, schemeShare));
  paint("ui/control_tilt", padded(phone, schemeShare));
  paint("ui/map_taxi", pointer);
  paint("ui/map_goal", pin);
  paint("ui/ring", [](float x, float y) { return ring(x, y, 0, 0, 0.74f, 0.98f); });
  // The trip-complete panel's next button, made to be stretched over a 230 x 62 plate:
  // a rounded plate with a play triangle cut out near its right end.
  paint(
      "ui/next_plate",
      [](float x, float y) {
        return roundedBox(x, y, 0, 0, 3.7f, 0.98f, 0.4f) && !triangle(x, y, 2.35f, 0.5f, 2.35f, -0.5f, 3.15f, 0);
      },
      {1, 1, 1, 1}, 128 * 37 / 10);
  paint("ui/fuel", [](float x, float y) {
    bool body = roundedBox(x, y, -0.15f, -0.1f, 0.45f, 0.75f, 0.1f);
    bool window = roundedBox(x, y, -0.15f, 0.25f, 0.28f, 0.2f, 0.05f);
    bool hose =
        roundedBox(x, y, 0.45f, 0.05f, 0.07f, 0.45f, 0.05f) || roundedBox(x, y, 0.38f, 0.45f, 0.14f, 0.07f, 0.05f);
    bool base = roundedBox(x, y, -0.15f, -0.85f, 0.6f, 0.08f, 0.04f);
    return (body && !window) || hose || base;
  });
}

const std::vector<Icon>& icons() {
  if (catalogue().empty()) describeAll();
  return catalogue();
}

}  // namespace

void UiIcons::registerAll() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Icon& icon : icons())
    BakedTextures::registerPainter(icon.name, icon.wide, kIconHeight, false, [&icon] { return draw(icon); });
}

std::vector<std::string> UiIcons::names() {
  std::vector<std::string> out;
  for (const Icon& icon : icons()) out.push_back(icon.name);
  return out;
}

TextureRef UiIcons::paint(const std::string& name) {
  for (const Icon& icon : icons())
    if (icon.name == name) return draw(icon);
  return nullptr;
}

}  // namespace engine
