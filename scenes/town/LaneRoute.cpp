// Dijkstra over the lanes: a lane's distance is that of its start; following on costs the
// lane's length and a lane change a metre (so the route keeps its lane unless it must).
// Each turn adds kTurnCost on top of its length: on a grid many ways are as short, and
// the one with the fewest turns is the one a driver can follow.
// The taxi starts part-way along its lane (or the one beside it), so the search is seeded
// with where those lead; the place can then lie behind the taxi in its own lane and is
// reached the way round.
#include "scenes/town/LaneRoute.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

namespace town {
namespace {

using engine::Vec3;

constexpr float kLaneChange = 1;  // metres a lane change costs
constexpr float kTurnCost = 15;   // and a turn, beyond its length

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

float lengthOf(const Lane& l) {
  float sum = 0;
  for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
    sum += engine::distance(flat(l.points[i]), flat(l.points[i + 1]));
  return sum;
}

bool isSegment(const Lane& l) { return l.kind != Lane::Kind::Turn && l.points.size() == 2; }
bool turns(const Lane& l) { return l.kind == Lane::Kind::Turn && l.points.size() >= 3; }
float costOf(const Lane& l) { return lengthOf(l) + (turns(l) ? kTurnCost : 0); }

bool isBeside(const Lane& l, int n) { return std::find(l.beside.begin(), l.beside.end(), n) != l.beside.end(); }

// Where `p` lies along a segment lane (metres, clamped to it) and how far off it.
float project(const Lane& l, Vec3 p, float& off) {
  Vec3 a = flat(l.points.front()), d = flat(l.points.back()) - a;
  float len = engine::length(d);
  float s = len > 0 ? std::clamp(engine::dot(flat(p) - a, d) / len, 0.0f, len) : 0;
  off = engine::distance(flat(p), a + (len > 0 ? d * (s / len) : Vec3{}));
  return s;
}

Vec3 pointAt(const Lane& l, float s) {
  float len = lengthOf(l);
  return engine::lerp(l.points.front(), l.points.back(), len > 0 ? s / len : 0);
}

// The nearest segment lane to `p`; with a `forward`, only those running its way.
int nearestLane(const std::vector<Lane>& lanes, Vec3 p, Vec3 forward) {
  int best = -1;
  float bestOff = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    const Lane& l = lanes[i];
    if (!isSegment(l)) continue;
    if (engine::length(forward) > 0 && engine::dot(flat(l.points.back() - l.points.front()), forward) <= 0) continue;
    float off;
    project(l, p, off);
    if (off < bestOff) {
      bestOff = off;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

StreetRoute laneRoute(const std::vector<Lane>& lanes, Vec3 from, Vec3 forward, Vec3 to) {
  forward = flat(forward);
  int start = nearestLane(lanes, from, forward);
  if (start < 0) start = nearestLane(lanes, from, {});  // no lane runs its way: any lane
  int goal = nearestLane(lanes, to, {});
  if (start < 0 || goal < 0) return {};
  const Lane& first = lanes[static_cast<std::size_t>(start)];
  float off, s0 = project(first, from, off), sg = project(lanes[static_cast<std::size_t>(goal)], to, off);

  // The lanes the taxi may start in: its own and the one beside it, a lane change away.
  std::vector<std::pair<int, float>> origins{{start, 0.0f}};
  for (int b : first.beside)
    if (isSegment(lanes[static_cast<std::size_t>(b)])) origins.push_back({b, kLaneChange});

  const float kFar = std::numeric_limits<float>::max();
  std::vector<float> dist(lanes.size(), kFar);
  std::vector<int> prev(lanes.size(), -1);
  std::vector<bool> seeded(lanes.size(), false);  // reached straight from an origin (prev is it)
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> todo;
  float bestDirect = kFar;
  int direct = -1;
  for (auto [o, cost] : origins) {
    const Lane& l = lanes[static_cast<std::size_t>(o)];
    if (o == goal && sg >= s0 && sg - s0 + cost < bestDirect) {
      bestDirect = sg - s0 + cost;
      direct = o;
    }
    for (int n : l.next) {
      if (isBeside(l, n)) continue;
      float d = lengthOf(l) - s0 + cost;
      auto k = static_cast<std::size_t>(n);
      if (d < dist[k]) {
        dist[k] = d;
        prev[k] = o;
        seeded[k] = true;
        todo.push({d, n});
      }
    }
  }
  while (!todo.empty()) {
    auto [d, a] = todo.top();
    todo.pop();
    auto ka = static_cast<std::size_t>(a);
    if (d > dist[ka]) continue;
    const Lane& l = lanes[ka];
    for (int n : l.next) {
      if (n < 0 || static_cast<std::size_t>(n) >= lanes.size()) continue;
      float nd = d + (isBeside(l, n) ? kLaneChange : costOf(l));
      auto kn = static_cast<std::size_t>(n);
      if (nd < dist[kn]) {
        dist[kn] = nd;
        prev[kn] = a;
        seeded[kn] = false;
        todo.push({nd, n});
      }
    }
  }

  StreetRoute route;
  float walked = 0;
  auto add = [&](Vec3 p) {
    p.y = 0;
    if (!route.points.empty()) {
      float step = engine::distance(flat(route.points.back()), p);
      if (step < 1e-3f) return;
      walked += step;
    }
    route.points.push_back(p);
  };
  auto kg = static_cast<std::size_t>(goal);
  if (direct >= 0 && (dist[kg] == kFar || bestDirect <= dist[kg] + sg)) {
    add(pointAt(lanes[static_cast<std::size_t>(direct)], s0));
    add(pointAt(lanes[kg], sg));
    return route;
  }
  if (dist[kg] == kFar) return {};
  // The lanes from the goal back to the origin.
  std::vector<int> chain{goal};
  for (int at = goal; !seeded[static_cast<std::size_t>(at)];) {
    at = prev[static_cast<std::size_t>(at)];
    chain.push_back(at);
  }
  chain.push_back(prev[static_cast<std::size_t>(chain.back())]);
  std::reverse(chain.begin(), chain.end());

  const Lane& origin = lanes[static_cast<std::size_t>(chain.front())];
  add(pointAt(origin, s0));
  add(origin.points.back());
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const Lane& l = lanes[static_cast<std::size_t>(chain[i])];
    if (i + 1 == chain.size()) {
      add(l.points.front());
      add(pointAt(l, sg));
    } else if (isBeside(l, chain[i + 1])) {
      add(l.points.front());  // changes lane at once
    } else {
      if (turns(l)) {
        Vec3 in = l.points[1] - l.points[0], out = l.points.back() - l.points[l.points.size() - 2];
        route.turns.push_back({walked, in.x * out.z - in.z * out.x > 0});
      }
      for (Vec3 p : l.points) add(p);
    }
  }
  return route;
}

}  // namespace town
