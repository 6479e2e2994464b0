// A route along the streets, as the taxi is guided by it: the points to drive through in
// order (on the ground), and where on it the turns are. It knows where a point lies along
// it, what is left of it from there, and the next turn to tell the driver.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

struct RouteTurn {
  float at = 0;  // metres from the route's start to where the turn begins
  bool left = false;
};

struct StreetRoute {
  std::vector<engine::Vec3> points;
  std::vector<RouteTurn> turns;  // in order along the route

  bool empty() const { return points.size() < 2; }
  // Where `p` lies along the route, in metres from its start (seen from above), and how
  // far off it `p` is in `off`.
  float along(engine::Vec3 p, float& off) const;
  // The route from `at` metres on: its point there and every one after.
  std::vector<engine::Vec3> from(float at) const;
  // What the driver is told at `at` metres: "Turn left · 80 m", "Turn right · 40 m" (to
  // the next turn, in tens of metres) or, with no turn left, "Destination ahead".
  std::string nextTurn(float at) const;
};
