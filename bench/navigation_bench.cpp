// Navigation costs: the first build of a 400 m town with 100 buildings, the rebuild after
// a taxi has moved (the game rebuilds each time the doors open), what of it the frame
// that opens the doors pays, and one crowd step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/recast/navigation.h"

namespace {

using engine::Vec3;

const Vec3 kTaxi{2, 1.6f, 4.5f};

// A 400 m square town centred on the origin: a 10 x 10 grid of blocks 40 m apart, each
// holding one building of its own size, with streets between them.
struct Town {
  engine::Engine e;
  engine::Navigation* nav;
  engine::NavSurface* surface;
  engine::SceneObject* taxi;

  Town() {
    auto n = std::make_unique<engine::Navigation>();
    nav = n.get();
    e.addSubsystem(std::move(n));
    auto& ground = e.create("Town");
    auto& slab = ground.add<engine::BoxCollider>();
    slab.center = {0, -0.1f, 0};
    slab.size = {400, 0.2f, 400};
    surface = &ground.add<engine::NavSurface>();
    for (int i = 0; i < 100; ++i) {
      const float width = 14.0f + static_cast<float>(i % 7), depth = 12.0f + static_cast<float>(i % 5);
      const float height = 6.0f + static_cast<float>((i * 7) % 19);
      auto& b = e.create("Building " + std::to_string(i));
      b.setPosition(
          {-180.0f + 40.0f * static_cast<float>(i % 10), height / 2, -180.0f + 40.0f * static_cast<float>(i / 10)});
      b.setEuler({0, static_cast<float>((i * 13) % 30), 0});
      b.add<engine::BoxCollider>().size = {width, height, depth};
    }
    taxi = &e.create("Taxi");
    taxi->add<engine::BoxCollider>().size = kTaxi;
    parkTaxi({-160, -160});
  }
  // Streets run along x and z = -200 + 40 k, between the buildings; park on one.
  void parkTaxi(Vec3 at) { taxi->setPosition({at.x, kTaxi.y / 2, at.z}); }
};

void BM_FullBuild(benchmark::State& state) {
  int tiles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto town = std::make_unique<Town>();
    state.ResumeTiming();
    town->surface->build();
    tiles = town->surface->lastBuild().tilesRebuilt;
    state.PauseTiming();
    town.reset();
    state.ResumeTiming();
  }
  state.counters["tiles"] = tiles;
}
BENCHMARK(BM_FullBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The taxi moves 2 m along a street and the mesh is rebuilt. Arg 0: inside one tile;
// 1: at a crossing where four tiles meet (the most a taxi-sized change can touch).
void BM_RebuildAfterTaxiMoved(benchmark::State& state) {
  Town town;
  town.surface->build();
  const bool corner = state.range(0) == 1;
  const Vec3 spots[2] = {corner ? Vec3{-80, 0, -81} : Vec3{-120, 0, -153},
                         corner ? Vec3{-80, 0, -79} : Vec3{-120, 0, -151}};
  int flip = 0;
  double tiles = 0;
  for (auto _ : state) {
    town.parkTaxi(spots[flip ^= 1]);
    town.surface->build();
    tiles += town.surface->lastBuild().tilesRebuilt;
  }
  state.counters["tilesRebuilt"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RebuildAfterTaxiMoved)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the frame that opens the doors pays for the rebuild where four tiles meet: the
// build call alone, the worker's time and the frame that takes its tiles left out.
// Arg 0: tiles built in the call (as before the worker); 1: on a worker, taken when
// ready (the game); 2: on a worker, taken at the next frame (scripts).
void BM_DoorsOpenFrame(benchmark::State& state) {
  Town town;
  town.surface->build();
  const engine::TileLanding landings[] = {engine::TileLanding::InTheBuild, engine::TileLanding::WhenReady,
                                          engine::TileLanding::AtTheNextFrame};
  town.nav->setTileLanding(landings[state.range(0)]);
  const Vec3 spots[2] = {{-80, 0, -81}, {-80, 0, -79}};
  int flip = 0;
  town.e.clock().deltaTime = 1.0f / 60.0f;
  for (auto _ : state) {
    town.parkTaxi(spots[flip ^= 1]);
    town.surface->build();
    state.PauseTiming();
    while (town.surface->lastBuild().tilesPending > 0) town.nav->afterFrameUpdates(town.e);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DoorsOpenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrowdStep8Agents(benchmark::State& state) {
  Town town;
  town.surface->build();
  std::vector<engine::NavAgent*> agents;
  std::vector<Vec3> goals;
  for (int i = 0; i < 8; ++i) {
    const float street = -200.0f + 40.0f * static_cast<float>(i + 1);
    auto& o = town.e.create("Passenger " + std::to_string(i));
    o.setPosition({street, 0, -190});
    agents.push_back(&o.add<engine::NavAgent>());
    goals.push_back({street + (i % 2 ? 40.0f : -40.0f), 0, 190});  // across town
    agents.back()->setDestination(goals.back());
  }
  town.e.clock().deltaTime = 1.0f / 60.0f;
  for (auto _ : state) town.nav->afterFrameUpdates(town.e);
}
BENCHMARK(BM_CrowdStep8Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
