// The route along the streets on the game's town: working a route out (from the taxi's
// start to each stop in turn, as a new target asks) and following it for a frame (where
// the taxi is along it, what is left of it, the next turn), which every frame of a trip does.
#include <benchmark/benchmark.h>

#include <cmath>

#include "scenes/town/LaneRoute.h"
#include "scenes/town/TownPlan.h"

namespace {

engine::Vec3 startForward(const town::Town& t) {
  float h = t.taxiStartHeading * engine::kDegToRad;
  return {std::sin(h), 0, std::cos(h)};
}

void BM_WorkARouteOut(benchmark::State& state) {
  const town::Town& t = town::gameTown();
  std::size_t stop = 0, points = 0;
  for (auto _ : state) {
    StreetRoute r = town::laneRoute(t.lanes, t.taxiStart, startForward(t), t.stops[stop].bayCenter);
    points = r.points.size();
    benchmark::DoNotOptimize(r);
    stop = (stop + 1) % t.stops.size();
  }
  state.counters["lanes"] = static_cast<double>(t.lanes.size());
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_WorkARouteOut);

void BM_FollowTheRouteForAFrame(benchmark::State& state) {
  const town::Town& t = town::gameTown();
  StreetRoute r = town::laneRoute(t.lanes, t.taxiStart, startForward(t), t.stops.back().bayCenter);
  engine::Vec3 taxi = t.taxiStart + startForward(t) * 20.0f;
  for (auto _ : state) {
    float off = 0, at = r.along(taxi, off);
    benchmark::DoNotOptimize(r.from(at));
    benchmark::DoNotOptimize(r.nextTurn(at));
  }
  state.counters["points"] = static_cast<double>(r.points.size());
}
BENCHMARK(BM_FollowTheRouteForAFrame);

}  // namespace
