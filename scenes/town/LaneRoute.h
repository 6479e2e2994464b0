// The shortest legal way on a town's lanes from where the taxi is (heading `forward`)
// to a place on the road (a stop's bay): it starts in the nearest lane running the taxi's
// way, follows the lanes and their turning paths (so it keeps to the roads, keeps right
// and never goes against a lane), and ends where the nearest lane passes the place.
// Empty when there is no lane.
#pragma once

#include <vector>

#include "platform/math.h"
#include "scenes/town/LaneGraph.h"
#include "taxi/StreetRoute.h"

namespace town {

StreetRoute laneRoute(const std::vector<Lane>& lanes, engine::Vec3 from, engine::Vec3 forward, engine::Vec3 to);

}  // namespace town
