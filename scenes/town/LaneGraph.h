// The lanes a car may drive in a town, as a graph: on every road segment two lanes each
// way (the driving lane, and the kerb lane beside it, kept for stopping: the bays and
// the stops lie in it), and through every junction a turning path from each lane coming
// in to each road going out (straight on, left and right; no U-turns). Traffic keeps to
// the right. The ring road is the grid's outermost roads, whose corners turn.
//
// `next` lists where a car on a lane may carry on: a turning path or the next segment
// at the lane's end (whose first point is the lane's last), or the lane beside it on the
// same segment (a lane change: into the kerb lane to stop, back out to drive on).
#pragma once

#include <vector>

#include "platform/math.h"

namespace town {

struct Roads;

struct Lane {
  enum class Kind { Driving, Kerb, Turn };
  Kind kind = Kind::Driving;
  std::vector<engine::Vec3> points;  // in driving order, at ground level
  std::vector<int> next;             // lanes a car may carry on to (indices)
  std::vector<int> beside;           // of those, the lane changes (the others follow on)
};

std::vector<Lane> laneGraph(const Roads& roads);

// From the road's centre line to the middle of each lane (metres), either way.
inline constexpr float kDrivingLaneOffset = 1.9f;
inline constexpr float kKerbLaneOffset = 5.4f;

}  // namespace town
