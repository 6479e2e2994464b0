// The town is a 6 x 6 grid of roads 64 m apart (a 320 m square). Stop slots lie in the
// middle of each road segment, one on each side; 40 of the 120 slots are used, and the
// stop numbers are dealt to them so that every trip of the destination table is long:
// a seeded search swaps numbers while the shortest trip grows. Distances are measured
// along the roads (the grid's Manhattan distance through the intersections).
#include "scenes/town/TownPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace town {
namespace {

// The destination of each of the 40 stops. No stop leads to itself; 29 is the
// destination of both 22 and 37, and 27 is nobody's.
const int kDestination[kStops] = {26, 6, 13, 14, 17, 10, 12, 30, 15, 0, 3,  21, 7,  23, 2,  22, 36, 4,  24, 38,
                                  1,  8, 29, 16, 18, 28, 5,  37, 32, 9, 25, 39, 34, 35, 19, 33, 11, 29, 31, 20};

}  // namespace

Stop stopOnRoad(const Roads& roads, int road, bool alongX, int segment, int side) {
  float c = roads.coordinate(road);
  float along = (roads.coordinate(segment) + roads.coordinate(segment + 1)) * 0.5f;
  float bayOffset = kRoadWidth * 0.5f - 1.6f;  // the kerb lane
  float standOffset = kRoadWidth * 0.5f + kPavementWidth * 0.5f;
  Stop s{};
  s.road = road;
  s.alongX = alongX;
  s.along = along;
  s.bayHalfSize = {1.6f, 0.5f, 4.0f};  // 3.2 m x 8 m: a 1.9 m x 4.6 m taxi with room
  float sign = side ? 1.0f : -1.0f;
  if (alongX) {
    s.bayCenter = {along, 0, c + sign * bayOffset};
    s.standingPoint = {along, kKerbHeight, c + sign * standOffset};
    s.heading = side ? 270.0f : 90.0f;  // drive on the right
  } else {
    s.bayCenter = {c + sign * bayOffset, 0, along};
    s.standingPoint = {c + sign * standOffset, kKerbHeight, along};
    s.heading = side ? 0.0f : 180.0f;
  }
  return s;
}

std::vector<Block> blocksBetween(const Roads& roads) {
  std::vector<Block> blocks;
  float size = kRoadSpacing - kRoadWidth - 2 * kPavementWidth;
  for (int i = 0; i + 1 < roads.count; ++i)
    for (int j = 0; j + 1 < roads.count; ++j)
      blocks.push_back({{(roads.coordinate(i) + roads.coordinate(i + 1)) * 0.5f, 0,
                         (roads.coordinate(j) + roads.coordinate(j + 1)) * 0.5f},
                        size});
  return blocks;
}

namespace {

// A small generator of our own, so the town is the same on every platform.
struct Lcg {
  std::uint64_t s;
  int below(int n) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
  }
};

// A stop's shelter, sign and tree stand on the pavement up to 10 m either way from where
// the passenger waits: keep that stretch off the fuel forecourts.
bool byForecourt(const Town& p, const Stop& s) {
  constexpr float kClear = 12;
  for (const FuelStation& f : p.fuelStations) {
    float dx = std::max({f.lotMin.x - s.standingPoint.x, 0.0f, s.standingPoint.x - f.lotMax.x});
    float dz = std::max({f.lotMin.y - s.standingPoint.z, 0.0f, s.standingPoint.z - f.lotMax.y});
    if (dx * dx + dz * dz < kClear * kClear) return true;
  }
  return false;
}

void placeStops(Town& p) {
  std::vector<Stop> slots;
  for (int road = 0; road < kRoads; ++road)
    for (int seg = 0; seg < kRoads - 1; ++seg)
      for (int side = 0; side < 2; ++side)
        for (bool alongX : {true, false}) slots.push_back(stopOnRoad(p.roads, road, alongX, seg, side));
  // Every third slot, staggered so both sides and both directions are used; a slot by a
  // forecourt gives its turn to the next one.
  std::vector<Stop> chosen;
  for (std::size_t i = 0; i < slots.size() && chosen.size() < kStops; i += 3) {
    std::size_t k = i;
    while (k < i + 2 && k + 1 < slots.size() && byForecourt(p, slots[k])) ++k;
    chosen.push_back(slots[k]);
  }
  // Deal numbers to the chosen slots; improve the shortest trip by swapping.
  std::vector<int> at(kStops);
  for (int i = 0; i < kStops; ++i) at[static_cast<std::size_t>(i)] = i;
  std::vector<float> dist(kStops * kStops);
  for (int a = 0; a < kStops; ++a)
    for (int b = 0; b < kStops; ++b)
      dist[static_cast<std::size_t>(a * kStops + b)] =
          roadDistance(chosen[static_cast<std::size_t>(a)], chosen[static_cast<std::size_t>(b)]);
  auto score = [&] {
    float worst = 1e9f, sum = 0;
    for (int p0 = 0; p0 < kStops; ++p0) {
      float d = dist[static_cast<std::size_t>(at[static_cast<std::size_t>(p0)] * kStops +
                                              at[static_cast<std::size_t>(kDestination[p0])])];
      worst = std::min(worst, d);
      sum += std::min(d, 400.0f);
    }
    return worst * 1000 + sum;  // the shortest trip first, then the trips overall
  };
  Lcg rng{20261223};
  float best = score();
  for (int step = 0; step < 20000; ++step) {
    int i = rng.below(kStops), j = rng.below(kStops);
    if (i == j) continue;
    std::swap(at[static_cast<std::size_t>(i)], at[static_cast<std::size_t>(j)]);
    float s = score();
    if (s >= best) best = s;
    else std::swap(at[static_cast<std::size_t>(i)], at[static_cast<std::size_t>(j)]);
  }
  for (int i = 0; i < kStops; ++i) p.stops.push_back(chosen[static_cast<std::size_t>(at[static_cast<std::size_t>(i)])]);
}

void placeBlocks(Town& p) {
  float blockSize = kRoadSpacing - kRoadWidth - 2 * kPavementWidth;
  int style = 0;
  p.blocks = blocksBetween(p.roads);
  for (int i = 0; i < kRoads - 1; ++i) {
    for (int j = 0; j < kRoads - 1; ++j) {
      float cx = (roadCoordinate(i) + roadCoordinate(i + 1)) * 0.5f;
      float cz = (roadCoordinate(j) + roadCoordinate(j + 1)) * 0.5f;
      bool park = (i == 2 && j == 2);  // the square in the middle of town
      if (park) continue;
      // Four buildings per block with alleys between, heights varied block by block.
      float half = blockSize * 0.25f;
      for (int q = 0; q < 4; ++q) {
        float ox = (q & 1) ? half : -half, oz = (q & 2) ? half : -half;
        bool fuelLot = (i == 0 || i == kRoads - 2) && (j == 0 || j == kRoads - 2) && q == 3;
        if (fuelLot) continue;
        float h = 8.0f + static_cast<float>((i * 7 + j * 13 + q * 5) % 6) * 5.0f;
        float w = blockSize * 0.5f - 3.0f - static_cast<float>((i + q) % 3);
        float d = blockSize * 0.5f - 3.0f - static_cast<float>((j + q) % 2) * 2.0f;
        p.buildings.push_back({{cx + ox, 0, cz + oz}, {w, h, d}, style++ % 6});
      }
    }
  }
}

void placeFuelStations(Town& p) {
  // The empty corner lot of each corner block, open to the road on its +x/+z side.
  float blockHalf = (kRoadSpacing - kRoadWidth - 2 * kPavementWidth) * 0.5f;
  for (int i : {0, kRoads - 2})
    for (int j : {0, kRoads - 2}) {
      float cx = (roadCoordinate(i) + roadCoordinate(i + 1)) * 0.5f;
      float cz = (roadCoordinate(j) + roadCoordinate(j + 1)) * 0.5f;
      engine::Vec3 corner{cx + blockHalf * 0.5f, 0, cz + blockHalf * 0.5f};
      float edge = blockHalf + kPavementWidth;  // out to the road
      p.fuelStations.push_back({corner, {5.0f, 2.0f, 6.0f}, 90.0f, {cx, cz}, {cx + edge, cz + edge}});
    }
}

}  // namespace

// The game town's roads are the default grid (which its own making uses before it exists).
float roadCoordinate(int i) { return Roads{}.coordinate(i); }

float townHalfSize() { return Roads{}.halfSize(); }

int Town::destinationOf(int pickup) const {
  return pickup >= 0 && static_cast<std::size_t>(pickup) < destinations.size()
             ? destinations[static_cast<std::size_t>(pickup)]
             : -1;
}

float roadDistance(const Stop& a, const Stop& b) {
  // The intersections at both ends of each stop's segment.
  auto ends = [](const Stop& s) {
    std::array<engine::Vec2, 2> e{};
    float lo = std::floor(s.along / kRoadSpacing - 0.5f) * kRoadSpacing + kRoadSpacing * 0.5f;
    float c = roadCoordinate(s.road);
    for (int k = 0; k < 2; ++k) {
      float at = lo + static_cast<float>(k) * kRoadSpacing;
      e[static_cast<std::size_t>(k)] = s.alongX ? engine::Vec2{at, c} : engine::Vec2{c, at};
    }
    return e;
  };
  auto pos = [](const Stop& s) {
    float c = roadCoordinate(s.road);
    return s.alongX ? engine::Vec2{s.along, c} : engine::Vec2{c, s.along};
  };
  engine::Vec2 pa = pos(a), pb = pos(b);
  if (a.alongX == b.alongX && a.road == b.road && std::fabs(a.along - b.along) < kRoadSpacing * 0.5f + 1e-3f)
    return std::fabs(a.along - b.along);
  float best = 1e9f;
  for (auto ea : ends(a))
    for (auto eb : ends(b)) {
      float d = std::fabs(pa.x - ea.x) + std::fabs(pa.y - ea.y) + std::fabs(ea.x - eb.x) + std::fabs(ea.y - eb.y) +
                std::fabs(eb.x - pb.x) + std::fabs(eb.y - pb.y);
      best = std::min(best, d);
    }
  return best;
}

float shortestTrip() {
  float best = 1e9f;
  const Town& t = gameTown();
  for (std::size_t i = 0; i < t.stops.size(); ++i)
    best = std::min(best, roadDistance(t.stops[i], t.stops[static_cast<std::size_t>(t.destinations[i])]));
  return best;
}

const Town& gameTown() {
  static const Town p = [] {
    Town plan;
    plan.destinations.assign(std::begin(kDestination), std::end(kDestination));
    plan.lanes = laneGraph(plan.roads);
    // Signals on every junction where two roads cross (the ring road's T-junctions and
    // corners have none).
    for (int i = 1; i + 1 < kRoads; ++i)
      for (int j = 1; j + 1 < kRoads; ++j) plan.signals.push_back({{roadCoordinate(i), 0, roadCoordinate(j)}});
    placeBlocks(plan);
    placeFuelStations(plan);
    placeStops(plan);
    float c = roadCoordinate(2), d = roadCoordinate(3);
    // Just past the junction, in the driving lane heading east, with the block's stop ahead.
    plan.taxiStart = {c + kRoadWidth * 0.5f + 6, 0.6f, c - 3.5f * 0.5f - 0.2f};
    plan.taxiStartHeading = 90;
    // A loop through the middle of town for free driving; the last point is the finish.
    plan.checkpoints = {{c, 0, roadCoordinate(1)}, {d, 0, roadCoordinate(1)}, {roadCoordinate(4), 0, c},
                        {roadCoordinate(4), 0, d}, {d, 0, roadCoordinate(4)}, {c, 0, roadCoordinate(4)},
                        {roadCoordinate(1), 0, d}, {roadCoordinate(1), 0, c}};
    return plan;
  }();
  return p;
}

}  // namespace town
