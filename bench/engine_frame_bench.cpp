// One engine frame of a scene the size of the town: 10,000 objects, 2,000 behaviours
// (each doing a little per-frame work), a few named delayed calls pending.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

class Spinner : public engine::BehaviourOf<Spinner> {
 public:
  static constexpr const char* kClassName = "Spinner";
  float angle = 0;
  static void operations(engine::Operations<Spinner>& o) { o("Blink", &Spinner::Blink); }
  void onFrame() override { angle += 0.5f; }
  void Blink() { object().setActive(!object().activeSelf()); }
};

void EngineFrame(benchmark::State& state) {
  engine::Engine e;
  e.scenes().add("Town", [](engine::Engine& en) {
    for (int block = 0; block < 1000; ++block) {
      auto& root = en.create("Block" + std::to_string(block));
      for (int i = 0; i < 9; ++i) {
        auto& o = en.create("Part", &root);
        if (i < 2) o.add<Spinner>();
      }
    }
  });
  e.loadSceneNow("Town");
  int n = 0;
  for (auto* b : e.behaviours())
    if (n++ % 50 == 0) static_cast<Spinner*>(b)->invokeRepeating("Blink", 0.5f, 0.5f);
  e.frame(1 / 60.f);
  for (auto _ : state) e.frame(1 / 60.f);
  state.counters["objects"] = static_cast<double>(e.objectCount());
  state.counters["behaviours"] = static_cast<double>(e.behaviours().size());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace
