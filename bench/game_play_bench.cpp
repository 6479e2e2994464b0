// The "GamePlay" scene's costs on this machine: building the scene (the whole town,
// forty stops, four taxis, the canvas), the navigation mesh's first build over the whole
// town (from the baked tiles, and without them), one frame of game logic (physics,
// scripts, walkers) and one drawn frame from the chase camera at the start, 1280 x 720,
// on this machine's GL (Mesa's llvmpipe without a GPU). Counters of the drawn frame:
// triangles and draw calls; of the build: objects.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/bullet/physics_world.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/recast/navigation.h"
#include "platform/render.h"
#include "platform/sdl/sdl_platform.h"
#include "scenes/SceneCatalog.h"

namespace {

std::unique_ptr<engine::Engine> gameEngine() {
  auto e = std::make_unique<engine::Engine>();
  e->addSubsystem(std::make_unique<engine::PhysicsWorld>());
  e->addSubsystem(std::make_unique<engine::Navigation>());
  scenes::registerAll(e->scenes());
  return e;
}

void BM_BuildGamePlay(benchmark::State& state) {
  std::size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto e = gameEngine();
    e->prefs().setInt("LevelMode", 1);  // no navigation mesh at set-up: that is measured on its own
    state.ResumeTiming();
    e->loadSceneNow("GamePlay");
    objects = e->objectCount();
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
}

// Arg 0: from the tiles baked with the game (as a player's first load); 1: every tile
// built by Recast (a build without the bake, or a town changed since).
void BM_FirstNavigationMesh(benchmark::State& state) {
  int tiles = 0, baked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto e = gameEngine();
    if (state.range(0) == 1) e->subsystem<engine::Navigation>()->useBakedTiles({});
    e->prefs().setInt("LevelMode", 1);
    e->loadSceneNow("GamePlay");
    auto* surface = e->find("Town")->get<engine::NavSurface>();
    state.ResumeTiming();
    surface->build();
    tiles = surface->lastBuild().tilesWithMesh;
    baked = surface->lastBuild().tilesBaked;
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  state.counters["tilesWithMesh"] = tiles;
  state.counters["tilesBaked"] = baked;
}

// Arg: the town's static colliders, in hundredths of the real town's (100: as built;
// 225: the colliders of a town with 2.25 times its area, the extra ones laid out in
// rows beyond its edge). A frame should cost the same at both.
void BM_GamePlayLogicFrame(benchmark::State& state) {
  auto e = gameEngine();
  e->loadSceneNow("GamePlay");
  int statics = 0;
  e->findObject([&](engine::SceneObject& o) {
    for (auto* c : o.getAll<engine::Collider>())
      if (!c->attachedBody()) ++statics;
    return false;
  });
  const int extra = statics * static_cast<int>(state.range(0) - 100) / 100;
  auto& beyond = e->create("Beyond");
  for (int i = 0; i < extra; ++i) {
    auto& o = e->create("Extra", &beyond);
    o.setPosition({2000.0f + 6.0f * static_cast<float>(i % 100), 3, 6.0f * static_cast<float>(i / 100)});
    o.add<engine::BoxCollider>().size = {4, 6, 4};
  }
  for (int i = 0; i < 60; ++i) e->frame(1.0f / 60);
  for (auto _ : state) e->frame(1.0f / 60);
  state.counters["staticColliders"] = statics + extra;
}

void BM_GamePlayDrawnFrame_1280x720(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto e = gameEngine();
  engine::WindowOptions o;
  o.allowHiddenDisplay = true;
  o.vsync = false;
  o.sound = false;
  std::string error;
  auto window = engine::SdlPlatform::create(*e, o, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SdlPlatform& w = *window;
  e->addSubsystem(std::move(window));
  e->loadSceneNow("GamePlay");
  for (int i = 0; i < 30; ++i) e->frame(1.0f / 60);  // the chase camera settles behind the taxi
  for (auto _ : state) {
    e->frame(1.0f / 60);
    benchmark::DoNotOptimize(w.renderer().readPixels(1, 1));
  }
  const auto& s = w.renderer().stats();
  state.counters["triangles"] = s.triangles;
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["meshesDrawn"] = s.meshesDrawn;
  state.counters["meshesCulled"] = s.meshesCulled;
  e.reset();
  engine::RenderSettings::reset();
}

BENCHMARK(BM_BuildGamePlay)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FirstNavigationMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_GamePlayLogicFrame)->Arg(100)->Arg(225)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayDrawnFrame_1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
