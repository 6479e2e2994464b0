// A town, as data: a grid of two-way roads, the city blocks between them, the taxi stops
// (a parking bay in the kerb lane and a standing point on the pavement beside it) with
// the destination of each, the lane graph, the junctions' signals, the fuel stations, the course of
// checkpoints for free driving and the taxi's start. A town scene is built from one such
// value (scenes/GamePlayScene); the game's town is gameTown(), 6 x 6 roads and 40 stops,
// and tests build smaller ones.
#pragma once

#include <array>
#include <vector>

#include "platform/math.h"
#include "scenes/town/LaneGraph.h"

namespace town {

// Every town's streets have the same cross-section and spacing.
constexpr float kRoadSpacing = 64;  // metres between road centre lines
constexpr float kRoadWidth = 14;    // kerb to kerb: two lanes and a kerb lane each way
constexpr float kPavementWidth = 4;
constexpr float kKerbHeight = 0.15f;
// The game's town: 6 roads each way and 40 stops.
constexpr int kRoads = 6;
constexpr int kStops = 40;

// A town's road grid: `count` roads along x and as many along z, centred on the origin,
// kRoadSpacing apart; the outermost ones make the ring road.
struct Roads {
  int count = kRoads;
  // Centre line of road i (0..count-1).
  constexpr float coordinate(int i) const {
    return (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kRoadSpacing;
  }
  // Half the size of the town's ground, pavements included.
  constexpr float halfSize() const { return coordinate(count - 1) + kRoadSpacing * 0.5f; }
  // The outer kerb of the ring road.
  constexpr float ring() const { return coordinate(count - 1) + kRoadWidth * 0.5f; }
};

float roadCoordinate(int i);  // the game town's road i
float townHalfSize();         // the game town's half size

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

// A junction with signals on its four corners.
struct Signal {
  engine::Vec3 junction;
};

struct Town {
  Roads roads;
  std::vector<Block> blocks;
  std::vector<Building> buildings;
  std::vector<Stop> stops;
  // Where each pickup stop sends its passenger: destinations[pickup] is a stop number.
  std::vector<int> destinations;
  std::vector<Signal> signals;
  // Where traffic drives: the lanes of the roads and the turning paths (laneGraph).
  std::vector<Lane> lanes;
  std::vector<FuelStation> fuelStations;
  std::vector<engine::Vec3> checkpoints;  // in driving order; the last is the finish
  // The spawn point: where a passenger run puts the taxi, and its heading.
  engine::Vec3 taxiStart;
  float taxiStartHeading = 0;

  // The destination of a pickup stop; -1 for a number that is no stop.
  int destinationOf(int pickup) const;
};

// The game's town (built once, the same every time): the "GamePlay" scene's.
const Town& gameTown();

// A stop in the middle of segment `segment` of road `road` (along x or z), on its
// `side` (0 or 1): the bay in the kerb lane, facing the traffic of that side.
Stop stopOnRoad(const Roads& roads, int road, bool alongX, int segment, int side);
// The square blocks between a grid's roads, inside their pavements.
std::vector<Block> blocksBetween(const Roads& roads);

// Driving distance along the roads between two stops (metres), and the shortest of all
// the game town's pickup -> destination trips.
float roadDistance(const Stop& a, const Stop& b);
float shortestTrip();

}  // namespace town
