// Each icon is a test of whether a point lies inside its shape, sampled 4 x 4 times per
// pixel for smooth edges. Points are in -1..1 with y up.
#include "art/ui_icons.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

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
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Registers the icon, painted when it is first shown.
void paint(const std::string& name, Shape shape, Color color = {1, 1, 1, 1}) {
  registerTexturePainter(name, [name, shape = std::move(shape), color] {
    const int n = 128, k = 4;
    auto t = std::make_shared<Texture>(name, n, n);
    t->repeat = false;
    for (int py = 0; py < n; ++py)
      for (int px = 0; px < n; ++px) {
        int hits = 0;
        for (int sy = 0; sy < k; ++sy)
          for (int sx = 0; sx < k; ++sx) {
            float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / k) / n * 2 - 1;
            float y = 1 - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / k) / n * 2;
            hits += shape(x, y) ? 1 : 0;
          }
        t->setPixel(px, py, {color.r, color.g, color.b, static_cast<float>(hits) / (k * k)});
      }
    return TextureRef(t);
  });
}

// A pedal: a rounded plate with grooves across it.
Shape pedal(float hw, float hh) {
  return [hw, hh](float x, float y) {
    if (!roundedBox(x, y, 0, 0, hw, hh, 0.18f)) return false;
    float groove = std::fmod(y + 2.0f, 0.3f);
    return std::fabs(y) > hh - 0.16f || groove > 0.1f || std::fabs(x) > hw - 0.14f;
  };
}

}  // namespace

void UiIcons::registerAll() {
  static bool done = false;
  if (done) return;
  done = true;
  paint("ui/arrow_left", [](float x, float y) { return triangle(x, y, -0.7f, 0, 0.45f, 0.65f, 0.45f, -0.65f); });
  paint("ui/arrow_right", [](float x, float y) { return triangle(x, y, 0.7f, 0, -0.45f, 0.65f, -0.45f, -0.65f); });
  paint("ui/play", [](float x, float y) { return triangle(x, y, 0.65f, 0, -0.45f, 0.7f, -0.45f, -0.7f); });
  paint("ui/pause", [](float x, float y) {
    return roundedBox(x, y, -0.3f, 0, 0.16f, 0.62f, 0.08f) || roundedBox(x, y, 0.3f, 0, 0.16f, 0.62f, 0.08f);
  });
  paint("ui/pedal", pedal(0.5f, 0.85f));
  paint("ui/brake", pedal(0.8f, 0.55f));
  paint(
      "ui/coin",
      [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        bool ring = r > 0.62f && r < 0.7f;
        bool mark = roundedBox(x, y, 0, 0, 0.12f, 0.38f, 0.06f);
        return r < 0.9f && !ring && !mark;
      },
      {1, 0.8f, 0.2f, 1});
  paint("ui/fuel", [](float x, float y) {
    bool body = roundedBox(x, y, -0.15f, -0.1f, 0.45f, 0.75f, 0.1f);
    bool window = roundedBox(x, y, -0.15f, 0.25f, 0.28f, 0.2f, 0.05f);
    bool hose = roundedBox(x, y, 0.45f, 0.05f, 0.07f, 0.45f, 0.05f) || roundedBox(x, y, 0.38f, 0.45f, 0.14f, 0.07f, 0.05f);
    bool base = roundedBox(x, y, -0.15f, -0.85f, 0.6f, 0.08f, 0.04f);
    return (body && !window) || hose || base;
  });
}

}  // namespace engine
