// Each picture is a function from a point to a colour, sampled 3 x 3 times per pixel
// (the large backdrop 2 x 2) for smooth edges. Points are in
// 0..1 across and down the picture (y grows downwards, as image rows do). The skyline's
// buildings come from a fixed seed, so the background is the same on every run.
#include "scenes/menus/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/render.h"

namespace scenes {
namespace {

using engine::Color;
using Painter = std::function<Color(float x, float y)>;

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1, 1};

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// `top` over `under`, by top's alpha.
Color over(Color top, Color under) {
  float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return kClear;
  auto ch = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {ch(top.r, under.r), ch(top.g, under.g), ch(top.b, under.b), a};
}

// Paints a picture, the rows shared out among the cores. `k` x `k` samples a pixel.
engine::TextureRef paint(const std::string& name, int width, int height, const Painter& painter, int k) {
  auto t = std::make_shared<engine::Texture>(name, width, height);
  t->repeat = false;
  auto rows = [&](int first, int step) {
    for (int py = first; py < height; py += step)
      for (int px = 0; px < width; ++px) {
        float r = 0, g = 0, b = 0, a = 0;
        for (int sy = 0; sy < k; ++sy)
          for (int sx = 0; sx < k; ++sx) {
            float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / k) / static_cast<float>(width);
            float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / k) / static_cast<float>(height);
            Color c = painter(x, y);
            r += c.r * c.a;  // premultiplied while averaging, so edges do not darken
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
          }
        Color c = a > 0 ? Color{r / a, g / a, b / a, a / (k * k)} : kClear;
        t->setPixel(px, py, c);
      }
  };
  int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8) - 1;
  std::vector<std::thread> pool;
  for (int i = 1; i <= helpers; ++i) {
    try {
      pool.emplace_back(rows, i, helpers + 1);
    } catch (const std::system_error&) {
      break;  // fewer threads; the rows they would have painted are painted below
    }
  }
  int step = static_cast<int>(pool.size()) + 1;
  rows(0, step);
  for (auto& th : pool) th.join();
  return t;
}

bool inRoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
  float dx = std::max(std::fabs(x - cx) - (hw - radius), 0.0f);
  float dy = std::max(std::fabs(y - cy) - (hh - radius), 0.0f);
  return std::fabs(x - cx) <= hw && std::fabs(y - cy) <= hh && dx * dx + dy * dy <= radius * radius;
}

bool inCircle(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool inRing(float x, float y, float cx, float cy, float r0, float r1) {
  float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
  return d >= r0 && d <= r1;
}

// A small fixed pseudo-random sequence.
struct Dice {
  std::uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// ---- The background ----

struct Tower {
  float left, right, top;  // x from 0 to 1, top as a height above the street (0..1 of the picture)
  std::uint32_t windows;   // seed of its lit windows
};

std::vector<Tower> skyline(std::uint32_t seed, float minHeight, float maxHeight, float minWidth, float maxWidth) {
  Dice d{seed};
  std::vector<Tower> towers;
  for (float x = -0.02f; x < 1.02f;) {
    float w = minWidth + (maxWidth - minWidth) * d.next();
    towers.push_back(
        {x, x + w, minHeight + (maxHeight - minHeight) * d.next(), static_cast<std::uint32_t>(d.next() * 1e6f)});
    x += w + 0.004f * d.next();
  }
  return towers;
}

const Tower* towerAt(const std::vector<Tower>& towers, float x) {
  for (const auto& t : towers)
    if (x >= t.left && x <= t.right) return &t;
  return nullptr;
}

Color background(float x, float y) {
  static const std::vector<Tower> far = skyline(7, 0.18f, 0.42f, 0.03f, 0.07f);
  static const std::vector<Tower> near = skyline(21, 0.1f, 0.3f, 0.05f, 0.11f);
  const float street = 0.8f;  // where the buildings stand
  // Dusk: deep blue at the top, violet, then a warm band at the horizon.
  Color sky = y < 0.45f ? mix({0.06f, 0.07f, 0.17f, 1}, {0.32f, 0.17f, 0.36f, 1}, y / 0.45f)
                        : mix({0.32f, 0.17f, 0.36f, 1}, {0.96f, 0.55f, 0.28f, 1}, (y - 0.45f) / 0.35f);
  // The setting sun, low behind the towers.
  float sun = std::sqrt((x - 0.7f) * (x - 0.7f) * 3.2f + (y - 0.74f) * (y - 0.74f));
  sky = mix(sky, {1.0f, 0.82f, 0.45f, 1}, std::clamp(1 - sun / 0.14f, 0.0f, 1.0f));
  Color c = sky;
  float height = street - y;  // above the street
  auto building = [&](const std::vector<Tower>& towers, Color wall, Color lit, float cellW, float cellH) {
    const Tower* t = towerAt(towers, x);
    if (!t || height < 0 || height > t->top) return;
    c = wall;
    float u = (x - t->left) / cellW, v = height / cellH;
    float fu = u - std::floor(u), fv = v - std::floor(v);
    if (fu > 0.3f && fu < 0.7f && fv > 0.35f && fv < 0.75f && height < t->top - cellH * 0.6f) {
      Dice d{t->windows + static_cast<std::uint32_t>(std::floor(u)) * 131u +
             static_cast<std::uint32_t>(std::floor(v)) * 977u};
      if (d.next() < 0.35f) c = lit;
    }
  };
  building(far, {0.2f, 0.13f, 0.27f, 1}, {0.98f, 0.78f, 0.42f, 1}, 0.012f, 0.025f);
  building(near, {0.09f, 0.07f, 0.14f, 1}, {1.0f, 0.85f, 0.5f, 1}, 0.016f, 0.032f);
  if (y >= street) {
    // The road: asphalt, a kerb line and a dashed centre line.
    float r = (y - street) / (1 - street);
    c = mix({0.16f, 0.15f, 0.19f, 1}, {0.08f, 0.08f, 0.1f, 1}, r);
    if (r < 0.06f) c = {0.45f, 0.42f, 0.45f, 1};
    if (std::fabs(r - 0.55f) < 0.03f && std::fmod(x * 14.0f, 1.0f) < 0.55f) c = {0.96f, 0.8f, 0.3f, 1};
  }
  return c;
}

// ---- Icons ----

// The taxi from the side, facing right: yellow body, dark windows, a checker band, the
// roof sign and two wheels.
Color taxi(float x, float y) {
  Color c = kClear;
  const Color yellow{0.99f, 0.78f, 0.12f, 1}, dark{0.1f, 0.1f, 0.13f, 1}, glass{0.33f, 0.5f, 0.62f, 1};
  bool body = inRoundedBox(x, y, 0.5f, 0.62f, 0.46f, 0.13f, 0.08f);
  bool cabin = y > 0.3f && y < 0.52f && x > 0.24f + (0.52f - y) * 0.5f && x < 0.74f - (0.52f - y) * 0.9f;
  if (body || cabin) c = yellow;
  bool window = y > 0.34f && y < 0.5f && x > 0.27f + (0.5f - y) * 0.5f && x < 0.71f - (0.5f - y) * 0.9f &&
                std::fabs(x - 0.48f) > 0.015f;
  if (window) c = glass;
  if (body && y > 0.6f && y < 0.66f && x > 0.08f && x < 0.92f) {
    bool square = (static_cast<int>(x * 40) + static_cast<int>((y - 0.6f) * 33.3f)) % 2 == 0;
    c = square ? dark : kWhite;
  }
  if (inRoundedBox(x, y, 0.47f, 0.27f, 0.07f, 0.03f, 0.015f)) c = {1, 0.95f, 0.8f, 1};  // roof sign
  if (inRoundedBox(x, y, 0.93f, 0.57f, 0.025f, 0.03f, 0.01f)) c = {1, 1, 0.85f, 1};     // headlight
  for (float wx : {0.26f, 0.76f}) {
    if (inCircle(x, y, wx, 0.75f, 0.11f)) c = dark;
    if (inCircle(x, y, wx, 0.75f, 0.05f)) c = {0.75f, 0.75f, 0.78f, 1};
  }
  return c;
}

Color lock(float x, float y) {
  bool shackle = inRing(x, y, 0.5f, 0.38f, 0.14f, 0.22f) && y < 0.45f;
  bool body = inRoundedBox(x, y, 0.5f, 0.64f, 0.3f, 0.22f, 0.06f);
  bool keyhole = inCircle(x, y, 0.5f, 0.6f, 0.06f) || (std::fabs(x - 0.5f) < 0.025f && y > 0.6f && y < 0.74f);
  return (shackle || body) && !keyhole ? kWhite : kClear;
}

Color cross(float x, float y) {
  float a = std::fabs((x - 0.5f) - (y - 0.5f)), b = std::fabs((x - 0.5f) + (y - 0.5f));
  bool inside = std::fabs(x - 0.5f) < 0.36f && std::fabs(y - 0.5f) < 0.36f;
  return inside && (a < 0.1f || b < 0.1f) ? kWhite : kClear;
}

Color gear(float x, float y) {
  float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
  float angle = std::atan2(dy, dx);
  bool tooth = std::cos(angle * 8) > 0.2f;
  float outer = tooth ? 0.45f : 0.36f;
  return r <= outer && r >= 0.15f ? kWhite : kClear;
}

Color video(float x, float y) {
  bool frame =
      inRoundedBox(x, y, 0.5f, 0.5f, 0.44f, 0.32f, 0.08f) && !inRoundedBox(x, y, 0.5f, 0.5f, 0.36f, 0.24f, 0.04f);
  float px = x - 0.4f, py = y - 0.5f;
  bool play = px >= 0 && px <= 0.26f && std::fabs(py) <= (0.26f - px) * 0.62f;
  return frame || play ? kWhite : kClear;
}

// A road running away into the distance, with its dashed centre line.
Color road(float x, float y) {
  if (y < 0.3f) return kClear;
  float t = (y - 0.3f) / 0.7f;  // 0 at the horizon, 1 at the front
  float half = 0.06f + 0.4f * t, dx = std::fabs(x - 0.5f);
  if (dx > half) return kClear;
  if (dx > half - 0.03f - 0.02f * t) return kWhite;
  float dash = std::fmod(std::pow(t, 0.5f) * 6.0f, 1.0f);
  if (dx < 0.008f + 0.03f * t && dash < 0.5f) return {1.0f, 0.8f, 0.2f, 1};
  return {0.25f, 0.25f, 0.3f, 1};
}

// A chequered finish flag on its pole.
Color flag(float x, float y) {
  if (x > 0.2f && x < 0.26f && y > 0.12f && y < 0.92f) return kWhite;
  float wave = 0.04f * std::sin((x - 0.26f) * 9.0f);
  float fy = y - wave;
  if (x >= 0.26f && x < 0.86f && fy > 0.14f && fy < 0.56f) {
    int cx = static_cast<int>((x - 0.26f) / 0.1f), cy = static_cast<int>((fy - 0.14f) / 0.105f);
    return (cx + cy) % 2 == 0 ? kWhite : Color{0.1f, 0.1f, 0.12f, 1};
  }
  return kClear;
}

// The first promoted game: a tug boat on a harbour at noon.
Color sponsorOne(float x, float y) {
  Color c = mix({0.35f, 0.7f, 0.95f, 1}, {0.75f, 0.9f, 1, 1}, y / 0.6f);
  if (inCircle(x, y, 0.78f, 0.2f, 0.09f)) c = {1, 0.93f, 0.55f, 1};
  if (y > 0.6f) {
    c = mix({0.1f, 0.45f, 0.72f, 1}, {0.05f, 0.25f, 0.5f, 1}, (y - 0.6f) / 0.4f);
    if (std::fabs(std::sin(x * 40 + y * 10) * 0.01f + 0.7f - y) < 0.006f || std::fabs(0.85f - y) < 0.005f)
      c = {0.7f, 0.85f, 0.95f, 1};
  }
  bool hull = y > 0.5f && y < 0.64f && x > 0.18f + (y - 0.5f) * 0.8f && x < 0.82f - (y - 0.5f) * 1.2f;
  if (hull) c = {0.85f, 0.18f, 0.15f, 1};
  if (hull && y < 0.53f) c = kWhite;
  if (inRoundedBox(x, y, 0.45f, 0.43f, 0.14f, 0.07f, 0.02f)) c = kWhite;
  if (inRoundedBox(x, y, 0.4f, 0.42f, 0.03f, 0.025f, 0.005f) || inRoundedBox(x, y, 0.5f, 0.42f, 0.03f, 0.025f, 0.005f))
    c = {0.2f, 0.35f, 0.5f, 1};
  if (inRoundedBox(x, y, 0.56f, 0.3f, 0.03f, 0.07f, 0.01f)) c = {0.2f, 0.2f, 0.22f, 1};
  if (inRoundedBox(x, y, 0.56f, 0.24f, 0.035f, 0.015f, 0.005f)) c = {0.85f, 0.18f, 0.15f, 1};
  return c;
}

// The second promoted game: a city bus under the stars.
Color sponsorTwo(float x, float y) {
  Color c = mix({0.08f, 0.04f, 0.2f, 1}, {0.42f, 0.15f, 0.45f, 1}, y);
  Dice d{static_cast<std::uint32_t>(std::floor(x * 24)) * 57u + static_cast<std::uint32_t>(std::floor(y * 24)) * 911u};
  if (y < 0.5f && d.next() < 0.12f &&
      inCircle(x * 24 - std::floor(x * 24), y * 24 - std::floor(y * 24), 0.5f, 0.5f, 0.12f))
    c = {1, 1, 0.9f, 1};
  if (inCircle(x, y, 0.22f, 0.2f, 0.08f) && !inCircle(x, y, 0.26f, 0.18f, 0.07f)) c = {1, 0.95f, 0.75f, 1};
  if (y > 0.76f) c = {0.1f, 0.08f, 0.14f, 1};
  if (inRoundedBox(x, y, 0.5f, 0.6f, 0.4f, 0.14f, 0.04f)) {
    c = {0.16f, 0.72f, 0.58f, 1};
    if (y > 0.5f && y < 0.6f && std::fmod((x - 0.12f) * 10.0f, 1.0f) < 0.75f && x > 0.12f && x < 0.86f)
      c = {1, 0.88f, 0.5f, 1};
    if (y > 0.66f && y < 0.69f) c = {0.95f, 0.95f, 0.95f, 1};
  }
  for (float wx : {0.25f, 0.75f})
    if (inCircle(x, y, wx, 0.76f, 0.06f)) c = over({0.05f, 0.05f, 0.06f, 1}, c);
  return c;
}

struct Picture {
  const char* name;
  int width, height, samples;
  Color (*painter)(float x, float y);
};

// The large backdrop is shown at twice its size: 2 x 2 samples are smooth enough there.
constexpr Picture kPictures[] = {
    {"menu/background", 640, 360, 2, background},
    {"menu/taxi", 256, 256, 3, taxi},
    {"menu/lock", 96, 96, 3, lock},
    {"menu/close", 64, 64, 3, cross},
    {"menu/gear", 96, 96, 3, gear},
    {"menu/video", 96, 96, 3, video},
    {"menu/road", 160, 160, 3, road},
    {"menu/flag", 160, 160, 3, flag},
    {"menu/sponsor_one", 192, 192, 3, sponsorOne},
    {"menu/sponsor_two", 192, 192, 3, sponsorTwo},
};

}  // namespace

std::vector<std::string> MenuArt::names() {
  std::vector<std::string> out;
  for (const Picture& p : kPictures) out.emplace_back(p.name);
  return out;
}

engine::TextureRef MenuArt::paint(const std::string& name) {
  for (const Picture& p : kPictures)
    if (name == p.name) return scenes::paint(p.name, p.width, p.height, p.painter, p.samples);
  return nullptr;
}

void MenuArt::registerAll() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Picture& p : kPictures)
    engine::registerTexturePainter(p.name, [name = std::string(p.name)]() -> engine::TextureRef {
      // The baked copy is what painting would give (a test holds them equal), in a
      // fraction of the time; painting is the fallback where the assets are missing.
      if (auto baked = engine::openTextureAsset(name)) {
        baked->repeat = false;
        return baked;
      }
      return paint(name);
    });
}

}  // namespace scenes
