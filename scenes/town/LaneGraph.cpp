// Segments run between the junctions' edges (half a road's width from the crossing's
// middle). A turning path joins the end of a lane coming in to the start of the driving
// lane going out, bending round the corner on a quadratic curve whose middle control is
// where the two lanes' lines cross. Kerb lanes take the same turns as the driving lane
// beside them, so a car that stopped can leave the junction any way.
#include "scenes/town/LaneGraph.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "scenes/town/TownPlan.h"

namespace town {
namespace {

using engine::Vec3;

// The four ways out of a junction; a lane heading that way.
enum Way { East, North, West, South };
constexpr std::array<Vec3, 4> kDirection{Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{0, 0, -1}};

Vec3 rightOf(Vec3 d) { return {d.z, 0, -d.x}; }  // y up: +x heading has its right at -z

// Key of a segment's lane: from junction (i, j), heading `way`, kind.
using SegmentKey = std::tuple<int, int, int, bool>;  // i, j, way, kerb

std::vector<Vec3> curve(Vec3 from, Vec3 corner, Vec3 to, int steps) {
  std::vector<Vec3> out;
  for (int k = 0; k <= steps; ++k) {
    float t = static_cast<float>(k) / static_cast<float>(steps), u = 1 - t;
    out.push_back(from * (u * u) + corner * (2 * u * t) + to * (t * t));
  }
  return out;
}

}  // namespace

std::vector<Lane> laneGraph(const Roads& roads) {
  std::vector<Lane> lanes;
  std::map<SegmentKey, int> segment;
  const float edge = kRoadWidth * 0.5f;
  auto junction = [&](int i, int j) { return Vec3{roads.coordinate(i), 0, roads.coordinate(j)}; };
  auto inside = [&](int i, int j) { return i >= 0 && j >= 0 && i < roads.count && j < roads.count; };
  auto step = [](int i, int j, int way) {
    switch (way) {
      case East: return std::pair{i + 1, j};
      case North: return std::pair{i, j + 1};
      case West: return std::pair{i - 1, j};
      default: return std::pair{i, j - 1};
    }
  };

  // The segments: from each junction, each way that leads to another junction.
  for (int i = 0; i < roads.count; ++i)
    for (int j = 0; j < roads.count; ++j)
      for (int way = 0; way < 4; ++way) {
        auto [i2, j2] = step(i, j, way);
        if (!inside(i2, j2)) continue;
        Vec3 d = kDirection[static_cast<std::size_t>(way)], right = rightOf(d);
        for (bool kerb : {false, true}) {
          Vec3 side = right * (kerb ? kKerbLaneOffset : kDrivingLaneOffset);
          Lane lane;
          lane.kind = kerb ? Lane::Kind::Kerb : Lane::Kind::Driving;
          lane.points = {junction(i, j) + d * edge + side, junction(i2, j2) - d * edge + side};
          segment[{i, j, way, kerb}] = static_cast<int>(lanes.size());
          lanes.push_back(lane);
        }
      }
  // Lane changes between the two lanes of each segment.
  for (const auto& [key, index] : segment) {
    auto [i, j, way, kerb] = key;
    int other = segment.at({i, j, way, !kerb});
    lanes[static_cast<std::size_t>(index)].next.push_back(other);
    lanes[static_cast<std::size_t>(index)].beside.push_back(other);
  }
  // The turning paths: at each junction, from each lane arriving to each way out but back.
  for (int i = 0; i < roads.count; ++i)
    for (int j = 0; j < roads.count; ++j)
      for (int from = 0; from < 4; ++from) {
        // Arriving heading `from`: the segment started at the junction behind.
        auto [bi, bj] = step(i, j, (from + 2) % 4);
        if (!inside(bi, bj)) continue;
        for (int to = 0; to < 4; ++to) {
          if (to == (from + 2) % 4) continue;  // no U-turns
          auto out = segment.find({i, j, to, false});
          if (out == segment.end()) continue;
          Vec3 end = lanes[static_cast<std::size_t>(out->second)].points.front();
          for (bool kerb : {false, true}) {
            int in = segment.at({bi, bj, from, kerb});
            Vec3 start = lanes[static_cast<std::size_t>(in)].points.back();
            Lane turn;
            turn.kind = Lane::Kind::Turn;
            if (to == from) {
              turn.points = {start, end};
            } else {
              // Where the lane coming in, carried on, meets the lane going out, carried back.
              Vec3 d = kDirection[static_cast<std::size_t>(from)];
              Vec3 corner = std::fabs(d.x) > 0.5f ? Vec3{end.x, 0, start.z} : Vec3{start.x, 0, end.z};
              turn.points = curve(start, corner, end, 6);
            }
            turn.next.push_back(out->second);
            lanes[static_cast<std::size_t>(in)].next.push_back(static_cast<int>(lanes.size()));
            lanes.push_back(turn);
          }
        }
      }
  return lanes;
}

}  // namespace town
