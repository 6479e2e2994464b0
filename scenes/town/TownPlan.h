// The plan of the town, as data: a grid of two-way roads, the city blocks between them,
// the 40 taxi stops (a parking bay in the kerb lane and a standing point on the pavement
// beside it), the fuel stations, the course of checkpoints for free driving and the
// taxi's start. The game-play scene builds its objects from this plan; tests and the
// closing figures (the shortest trip) read it too.
#pragma once

#include <array>
#include <vector>

#include "platform/math.h"

namespace town {

// Road grid: roads run along x and along z at these coordinates.
constexpr int kRoads = 6;
constexpr float kRoadSpacing = 64;  // metres between road centre lines
constexpr float kRoadWidth = 14;    // kerb to kerb: two lanes and a kerb lane each way
constexpr float kPavementWidth = 4;
constexpr float kKerbHeight = 0.15f;
constexpr int kStops = 40;

float roadCoordinate(int i);  // centre line of road i (0..kRoads-1)
float townHalfSize();         // half the size of the town's ground, pavements included

struct Block {
  engine::Vec3 center;  // ground level
  float size;           // square, inside the pavements
};

struct Building {
  engine::Vec3 center;  // centre of the footprint, ground level
  engine::Vec3 size;    // x, height, z
  int style;            // façade colour / shape variant
};

// A stop: a bay in the kerb lane, parallel to the road, and a standing point beside it.
struct Stop {
  engine::Vec3 bayCenter;
  float heading;             // degrees; the direction of traffic along the bay
  engine::Vec3 bayHalfSize;  // x across, z along the road
  engine::Vec3 standingPoint;
  // Where the stop sits on the road graph: road `road` (0..kRoads-1) running along x
  // (alongX) or z, at coordinate `along` on it.
  int road;
  bool alongX;
  float along;
};

struct FuelStation {
  engine::Vec3 center;    // of the forecourt, beside the road
  engine::Vec3 halfSize;  // the trigger volume
  float heading;
  // The corner lot that is open forecourt at road level, its pavement included (x, z).
  engine::Vec2 lotMin, lotMax;
};

struct Plan {
  std::vector<Block> blocks;
  std::vector<Building> buildings;
  std::array<Stop, kStops> stops;
  std::vector<FuelStation> fuelStations;
  std::vector<engine::Vec3> checkpoints;  // in driving order; the last is the finish
  engine::Vec3 taxiStart;
  float taxiStartHeading;
};

// The one town of the game (built once, the same every time).
const Plan& plan();

// Where each pickup stop sends its passenger.
int destinationOf(int pickup);

// Driving distance along the roads between two stops (metres), and the shortest of all
// pickup -> destination trips.
float roadDistance(const Stop& a, const Stop& b);
float shortestTrip();

}  // namespace town
