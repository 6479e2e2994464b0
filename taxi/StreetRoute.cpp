// Distances are taken on the ground (x and z): the taxi rides above the lanes' points.
#include "taxi/StreetRoute.h"

#include <algorithm>
#include <cmath>

namespace {

engine::Vec3 flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// Projects `p` onto each segment and keeps the closest. For x,z points (0,0), (100,0), (100,50)
// and `p` at (104,20), the second segment wins with t = 0.4: 120 m along, 4 m off.
float StreetRoute::along(engine::Vec3 p, float& off) const {
  off = 0;
  if (points.empty()) return 0;
  p = flat(p);
  float best = -1, at = 0, walked = 0;
  off = engine::distance(p, flat(points.front()));
  best = off;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    engine::Vec3 a = flat(points[i]), d = flat(points[i + 1]) - a;
    float len = engine::length(d);
    // A repeated point gives a zero-length segment, which must not be divided by.
    float t = len > 0 ? std::clamp(engine::dot(p - a, d) / (len * len), 0.0f, 1.0f) : 0;
    float away = engine::distance(p, a + d * t);
    if (away < best) {
      best = away;
      at = walked + t * len;
    }
    walked += len;
  }
  off = best;
  return at;
}

std::vector<engine::Vec3> StreetRoute::from(float at) const {
  std::vector<engine::Vec3> out;
  float walked = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    float len = engine::length(flat(points[i + 1]) - flat(points[i]));
    // The first segment reaching `at` is cut there; later ones add only their ends.
    if (out.empty() && walked + len >= at) {
      float t = len > 0 ? std::clamp((at - walked) / len, 0.0f, 1.0f) : 0;
      out.push_back(engine::lerp(points[i], points[i + 1], t));
    }
    if (!out.empty()) out.push_back(points[i + 1]);
    walked += len;
  }
  // Past the end, or with a single point, the last point alone is left.
  if (out.empty() && !points.empty()) out.push_back(points.back());
  return out;
}

std::string StreetRoute::nextTurn(float at) const {
  for (const RouteTurn& t : turns) {
    // Relies on `turns` being in order: the first one not yet passed is the next.
    if (t.at < at) continue;
    // 84 m rounds to 80; 3 m would round to 0, so it is raised to 10.
    int tens = std::max(1, static_cast<int>(std::lround((t.at - at) / 10)));
    return std::string(t.left ? "Turn left" : "Turn right") + " \u00b7 " + std::to_string(tens * 10) + " m";
  }
  return "Destination ahead";
}
