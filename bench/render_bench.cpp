// Frame time of the windowed renderer on this machine's GL (Mesa's llvmpipe when there is
// no GPU): the demo town seen from the taxi's chase camera at 1280 x 720, with the HUD,
// shadows and sky. Each iteration draws one frame and waits for it to be finished.
// Counters: triangles drawn and draw calls of the last frame. The _Scale cases draw the
// town at that share of the resolution (the HUD stays at full size); the _MiniMap case
// adds the game-play screen's minimap.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "art/demo_town.h"
#include "art/ui_icons.h"
#include "platform/sdl/sdl_platform.h"

namespace {

struct Town {
  engine::Engine engine;
  engine::SdlPlatform* window = nullptr;
  engine::DemoTown::Built town;
  std::string error;

  Town(int blocks, int width, int height, bool shadows, float renderScale) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no display needed (and none probed)
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.allowHiddenDisplay = true;
    o.vsync = false;
    o.sound = false;
    o.renderScale = renderScale;
    auto p = engine::SdlPlatform::create(engine, o, error);
    if (!p) return;
    window = p.get();
    engine.addSubsystem(std::move(p));
    engine::DemoTown::Options options;
    options.blocks = blocks;
    town = engine::DemoTown::build(engine, options);
    town.sun->get<engine::Light>()->shadows = shadows;
    engine.frame(1.0f / 60);
  }
  ~Town() { engine::RenderSettings::reset(); }
};

void frames(benchmark::State& state, int blocks, int width, int height, bool shadows, float renderScale = 1) {
  Town t(blocks, width, height, shadows, renderScale);
  if (!t.window) {
    state.SkipWithError(t.error.c_str());
    return;
  }
  for (auto _ : state) {
    t.engine.frame(1.0f / 60);
    benchmark::DoNotOptimize(t.window->renderer().readPixels(1, 1));
  }
  const auto& s = t.window->renderer().stats();
  state.counters["triangles"] = s.triangles;
  state.counters["drawCalls"] = s.drawCalls;
}

// The game-play screen's minimap in the top left corner: a grid of twelve roads, a
// route and six marks, as the town gives it (drawn by the UI pass, no second camera).
void BM_TownFrame_1280x720_MiniMap(benchmark::State& state) {
  Town t(4, 1280, 720, true, 1);
  if (!t.window) {
    state.SkipWithError(t.error.c_str());
    return;
  }
  engine::UiIcons::registerAll();
  auto& map = t.engine.create("MiniMap").add<engine::MiniMap>();
  map.layout = {{0, 1}, {0, 1}, {0.5f, 0.5f}, {125, -180}, {210, 210}};
  map.radius = 150;
  for (int i = 0; i < 6; ++i) {
    float c = -160 + 64 * static_cast<float>(i);
    map.roads.push_back({{-167, c}, {167, c}, 14});
    map.roads.push_back({{c, -167}, {c, 167}, 14});
  }
  map.center = {10, 0, 20};
  map.route = {{10, 0, 20}, {120, 0, -90}};
  for (int i = 0; i < 5; ++i)
    map.marks.push_back(
        {{40.0f * static_cast<float>(i) - 80, 0, 60}, "ui/fuel", {0.5f, 0.8f, 1, 1}, 30, 0, false, i == 0});
  map.marks.push_back({{10, 0, 20}, "ui/map_taxi", {1, 0.8f, 0.1f, 1}, 34, 0, true, false});
  for (auto _ : state) {
    map.heading += 1;  // the map turns with the taxi every frame
    t.engine.frame(1.0f / 60);
    benchmark::DoNotOptimize(t.window->renderer().readPixels(1, 1));
  }
}

void BM_TownFrame_1280x720(benchmark::State& state) { frames(state, 4, 1280, 720, true); }
void BM_TownFrame_1280x720_NoShadows(benchmark::State& state) { frames(state, 4, 1280, 720, false); }
void BM_TownFrame_640x360(benchmark::State& state) { frames(state, 4, 640, 360, true); }
void BM_TownFrame_1280x720_Scale0_75(benchmark::State& state) { frames(state, 4, 1280, 720, true, 0.75f); }
void BM_TownFrame_1280x720_Scale0_5(benchmark::State& state) { frames(state, 4, 1280, 720, true, 0.5f); }

BENCHMARK(BM_TownFrame_1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TownFrame_1280x720_MiniMap)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TownFrame_1280x720_NoShadows)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TownFrame_640x360)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TownFrame_1280x720_Scale0_75)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TownFrame_1280x720_Scale0_5)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
