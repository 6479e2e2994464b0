// Everything is drawn per pixel from a few helpers: hashed value noise for grain and
// dirt, rectangles with soft edges for windows and frames. Window lights at night are
// picked by hashing the window's cell, so neighbouring windows differ.
#include "art/town_textures.h"

#include <cmath>
#include <functional>

#include "art/baked_textures.h"
#include "art/scatter.h"

namespace engine {
namespace {

float hash(int x, int y, int seed) { return scatter(seed, x, y); }

// Smooth noise that tiles every `period` cells.
float noise(float x, float y, int period, int seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int i, int j) {
    return hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// 1 inside the rectangle [x0,x1]x[y0,y1] (pixels), with a one-pixel soft edge.
float inside(float x, float y, float x0, float y0, float x1, float y1) {
  float dx = std::min(x - x0, x1 - x), dy = std::min(y - y0, y1 - y);
  return std::clamp(std::min(dx, dy) + 0.5f, 0.0f, 1.0f);
}

template <class F>
std::shared_ptr<Texture> paint(const std::string& name, int w, int h, F&& f) {
  auto t = std::make_shared<Texture>(name, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->setPixel(x, y, f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
  return t;
}

std::shared_ptr<Texture> grain() {
  return paint("town/grain", 128, 128, [](float x, float y) {
    float n = noise(x / 4, y / 4, 32, 1) * 0.5f + noise(x / 16, y / 16, 8, 2) * 0.35f + hash(int(x), int(y), 3) * 0.15f;
    float v = 0.86f + n * 0.14f;
    return Color{v, v, v, 1};
  });
}

// Asphalt: dark stones in a lighter binder at two sizes, worn patches and a few tar-filled
// cracks. Grey around 0.85 so the vertex colours keep their shade; tiles every 256 pixels.
std::shared_ptr<Texture> asphalt() {
  return paint("town/asphalt", 256, 256, [](float x, float y) {
    float stones = hash(int(x), int(y), 11) * 0.5f + hash(int(x / 3), int(y / 3), 12) * 0.5f;
    float wear = noise(x / 32, y / 32, 8, 13) * 0.6f + noise(x / 8, y / 8, 32, 14) * 0.4f;
    float v = 0.74f + stones * 0.16f + (wear - 0.5f) * 0.16f;
    // Cracks: thin dark lines where a coarse noise crosses its middle value.
    float c = noise(x / 32, y / 32, 8, 15);
    float where = noise(x / 64, y / 64, 4, 16) > 0.6f ? 1.0f : 0.0f;
    float crack = std::clamp(1.0f - std::fabs(c - 0.5f) * 60.0f, 0.0f, 1.0f) * where;
    v *= 1.0f - crack * 0.35f;
    return Color{v, v, v * 1.01f, 1};
  });
}

// Paving: four by four square slabs with mortar joints, each slab a shade of its own.
std::shared_ptr<Texture> paving() {
  return paint("town/paving", 256, 256, [](float x, float y) {
    const float slab = 64;
    int sx = int(x / slab), sy = int(y / slab);
    float lx = x - float(sx) * slab, ly = y - float(sy) * slab;
    float joint = 1.0f - inside(lx, ly, 2.5f, 2.5f, slab - 2.5f, slab - 2.5f);
    float tone = 0.88f + (hash(sx, sy, 21) - 0.5f) * 0.12f;
    float grit = noise(x / 3, y / 3, 85, 22) * 0.08f + hash(int(x), int(y), 23) * 0.05f;
    float v = (tone + grit - 0.05f) * (1.0f - joint * 0.3f);
    return Color{v, v, v, 1};
  });
}

// One window of a storey-and-bay cell of `cell` pixels: frame, glass with a sky
// reflection, and a blind pulled down by a hashed amount.
Color window(float x, float y, float cell, int cx, int cy, bool glow) {
  float wx0 = cell * 0.2f, wx1 = cell * 0.8f, wy0 = cell * 0.22f, wy1 = cell * 0.82f;
  float lx = x - cx * cell, ly = y - cy * cell;
  float frame = inside(lx, ly, wx0 - 2, wy0 - 2, wx1 + 2, wy1 + 3);
  float glass = inside(lx, ly, wx0, wy0, wx1, wy1);
  float lit = hash(cx, cy, 11);
  if (glow) {
    bool on = lit > 0.45f;
    Color warm = mix(Color{1, 0.78f, 0.42f, 1}, Color{0.95f, 0.9f, 0.75f, 1}, hash(cx, cy, 12));
    return on ? shade(warm, glass * (0.75f + 0.25f * hash(cx, cy, 13))) : Color{0, 0, 0, 1};
  }
  Color wall{1, 1, 1, 1};
  float grime = noise(x / 6, y / 6, static_cast<int>(cell * 4 / 6), 5) * 0.08f;
  wall = shade(wall, 0.94f - grime + (ly > wy1 + 3 && ly < wy1 + 7 ? -0.12f : 0.0f));  // sill shadow
  Color frameColor{0.92f, 0.92f, 0.9f, 1};
  float t = (ly - wy0) / (wy1 - wy0);
  Color sky = mix(Color{0.55f, 0.66f, 0.78f, 1}, Color{0.16f, 0.22f, 0.3f, 1}, t + (lx - wx0) / (wx1 - wx0) * 0.3f);
  float blind = hash(cx, cy, 14) * 0.6f;
  if (t < blind) sky = mix(Color{0.85f, 0.8f, 0.68f, 1}, Color{0.7f, 0.66f, 0.55f, 1}, t / std::max(blind, 0.01f));
  // A mullion down the middle.
  if (std::fabs(lx - cell * 0.5f) < 1.2f) sky = frameColor;
  Color c = mix(wall, frameColor, frame);
  return mix(c, sky, glass);
}

std::shared_ptr<Texture> facade(bool glow) {
  const float cell = 64;
  return paint(glow ? "town/facade_glow" : "town/facade", 256, 256, [&](float x, float y) {
    return window(x, y, cell, static_cast<int>(x / cell), static_cast<int>(y / cell), glow);
  });
}

// A storey of shops: two wide windows and a door per pair of bays, a fascia above.
std::shared_ptr<Texture> shopfront(bool glow) {
  return paint(glow ? "town/shopfront_glow" : "town/shopfront", 256, 64, [&](float x, float y) {
    int bay = static_cast<int>(x / 128);
    float lx = x - static_cast<float>(bay) * 128;
    float fascia = y < 12 ? 1.0f : 0.0f;
    float win = inside(lx, y, 6, 16, 80, 60);
    float door = inside(lx, y, 92, 18, 120, 64);
    if (glow) {
      Color warm{1, 0.86f, 0.6f, 1};
      return shade(warm, std::max(win * 0.9f, door * 0.5f) + fascia * 0.35f);
    }
    Color fasciaColor = mix(Color{0.2f, 0.35f, 0.55f, 1}, Color{0.6f, 0.2f, 0.2f, 1}, hash(bay, 0, 21));
    Color wall{0.9f, 0.9f, 0.88f, 1};
    Color glass = mix(Color{0.35f, 0.45f, 0.52f, 1}, Color{0.12f, 0.16f, 0.2f, 1}, (y - 16) / 44);
    Color doorColor{0.3f, 0.22f, 0.16f, 1};
    Color c = mix(wall, fasciaColor, fascia);
    c = mix(c, glass, win);
    return mix(c, doorColor, door);
  });
}

struct Body {
  std::string name;
  Color paint;
  bool checker;
};
const std::vector<Body>& bodies() {
  static const std::vector<Body> b = {
      {"yellow_checker", {0.98f, 0.76f, 0.08f, 1}, true}, {"yellow", {0.98f, 0.78f, 0.1f, 1}, false},
      {"lime_checker", {0.6f, 0.85f, 0.2f, 1}, true},     {"red", {0.8f, 0.1f, 0.1f, 1}, false},
      {"blue", {0.12f, 0.35f, 0.8f, 1}, false},           {"white", {0.93f, 0.93f, 0.93f, 1}, false},
      {"black", {0.1f, 0.1f, 0.11f, 1}, false},           {"orange_checker", {0.95f, 0.45f, 0.1f, 1}, true},
      {"silver", {0.7f, 0.72f, 0.75f, 1}, false},         {"green", {0.1f, 0.5f, 0.3f, 1}, false},
  };
  return b;
}

// Body texture rows: the upper part is plain paint (roofs, bonnets), the side carries an
// optional checker band around v = 0.62 and darkens towards the sills.
std::shared_ptr<Texture> body(const Body& b) {
  return paint("town/body/" + b.name, 128, 128, [&](float x, float y) {
    float v = y / 128;
    Color c = shade(b.paint, 1.0f - std::max(0.0f, v - 0.75f) * 0.6f);
    if (b.checker && v > 0.56f && v < 0.68f) {
      int cx = static_cast<int>(x / 8), cy = static_cast<int>((y - 0.56f * 128) / 7.7f);
      c = (cx + cy) % 2 ? Color{0.08f, 0.08f, 0.08f, 1} : Color{0.95f, 0.95f, 0.95f, 1};
    }
    return c;
  });
}

struct Rim {
  std::string name;
  Color metal;
  int spokes;
};
const std::vector<Rim>& rims() {
  static const std::vector<Rim> r = {
      {"silver", {0.78f, 0.8f, 0.82f, 1}, 5}, {"black", {0.16f, 0.16f, 0.17f, 1}, 6},
      {"gold", {0.85f, 0.68f, 0.25f, 1}, 8},  {"red", {0.8f, 0.12f, 0.1f, 1}, 5},
      {"blue", {0.2f, 0.4f, 0.85f, 1}, 10},   {"white", {0.92f, 0.92f, 0.9f, 1}, 7},
  };
  return r;
}

// A wheel seen from the side: tyre, rim with spokes, hub. Outside the disc is tyre too
// (the tread samples it).
std::shared_ptr<Texture> wheel(const Rim& rim) {
  return paint("town/wheel/" + rim.name, 128, 128, [&](float x, float y) {
    float dx = x / 64 - 1, dy = y / 64 - 1;
    float r = std::sqrt(dx * dx + dy * dy);
    Color tyre{0.09f, 0.09f, 0.1f, 1};
    if (r > 0.72f) return shade(tyre, r > 0.95f ? 0.8f : 1.0f);
    float a = std::atan2(dy, dx);
    float spoke = std::cos(a * static_cast<float>(rim.spokes));
    Color hole{0.05f, 0.05f, 0.06f, 1};
    Color c = rim.metal;
    if (r > 0.22f && r < 0.64f && spoke < 0.3f) c = hole;
    if (r >= 0.64f) c = shade(rim.metal, 0.85f);
    if (r < 0.12f) c = shade(rim.metal, 0.7f);
    return shade(c, 0.85f + 0.15f * (-dy));
  });
}

// Every texture with its size and its painter, in a stable order.
struct Entry {
  std::string name;
  int width, height;
  std::function<std::shared_ptr<Texture>()> paint;
};
const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = [] {
    std::vector<Entry> e = {
        {"town/grain", 128, 128, grain},
        {"town/asphalt", 256, 256, asphalt},
        {"town/paving", 256, 256, paving},
        {"town/facade", 256, 256, [] { return facade(false); }},
        {"town/facade_glow", 256, 256, [] { return facade(true); }},
        {"town/shopfront", 256, 64, [] { return shopfront(false); }},
        {"town/shopfront_glow", 256, 64, [] { return shopfront(true); }},
    };
    for (const auto& b : bodies()) e.push_back({"town/body/" + b.name, 128, 128, [&b] { return body(b); }});
    for (const auto& r : rims()) e.push_back({"town/wheel/" + r.name, 128, 128, [&r] { return wheel(r); }});
    return e;
  }();
  return all;
}

}  // namespace

void TownTextures::registerAll() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Entry& e : entries()) BakedTextures::registerPainter(e.name, e.width, e.height, true, e.paint);
}

std::vector<std::string> TownTextures::names() {
  std::vector<std::string> out;
  for (const Entry& e : entries()) out.push_back(e.name);
  return out;
}

TextureRef TownTextures::paint(const std::string& name) {
  for (const Entry& e : entries())
    if (e.name == name) return e.paint();
  return nullptr;
}

const std::vector<std::string>& TownTextures::carBodies() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& b : bodies()) n.push_back("town/body/" + b.name);
    return n;
  }();
  return names;
}

const std::vector<std::string>& TownTextures::wheels() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& r : rims()) n.push_back("town/wheel/" + r.name);
    return n;
  }();
  return names;
}

}  // namespace engine
