// Each edge of the outline cuts away what lies on its outer side; a point on the edge is
// kept, so shapes that touch the outline keep their touching edge.
#include "platform/gl/polygon_clip.h"

#include <cmath>

namespace engine {
namespace {

// Positive on the inner (left) side of the edge a -> b.
float side(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

std::vector<Vec2> clipToConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& outline) {
  std::vector<Vec2> out = subject, in;
  for (std::size_t e = 0; e < outline.size() && !out.empty(); ++e) {
    Vec2 a = outline[e], b = outline[(e + 1) % outline.size()];
    in.swap(out);
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
      Vec2 p = in[i], q = in[(i + 1) % in.size()];
      float sp = side(a, b, p), sq = side(a, b, q);
      if (sp >= 0) out.push_back(p);
      if ((sp >= 0) != (sq >= 0)) {
        float t = sp / (sp - sq);
        out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
      }
    }
  }
  if (out.size() < 3) out.clear();
  return out;
}

std::vector<Vec2> circleOutline(Vec2 center, float radius, int sides) {
  std::vector<Vec2> out;
  out.reserve(static_cast<std::size_t>(sides));
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    out.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  return out;
}

}  // namespace engine
