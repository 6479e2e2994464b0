// Costs of the preference store: a read among a realistic number of keys (screens read
// "TotalCoins" every frame), a write, and a full crash-safe flush of a large store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/preferences.h"

namespace {

// A store with about as many keys as the game keeps, built from the game's own key shapes.
void fillLikeTheGame(engine::PreferenceStore& store, int keys) {
  const char* prefixes[] = {"ColorLock", "WheelLock", "purchasedVehicle", "Taxi"};
  for (int i = 0; store.size() < static_cast<std::size_t>(keys); ++i) {
    store.setInt(prefixes[i % 4] + std::to_string(i / 4), i);
  }
  store.setInt("TotalCoins", 1200);
  store.setFloat("MySoundValue", 0.8f);
}

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

void BM_GetIntPresentKey(benchmark::State& state) {
  engine::PreferenceStore store;
  fillLikeTheGame(store, 200);
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt("TotalCoins"));
}
BENCHMARK(BM_GetIntPresentKey);

void BM_GetIntAbsentKey(benchmark::State& state) {
  engine::PreferenceStore store;
  fillLikeTheGame(store, 200);
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt("levelreached", 1));
}
BENCHMARK(BM_GetIntAbsentKey);

void BM_SetIntPresentKey(benchmark::State& state) {
  engine::PreferenceStore store;
  fillLikeTheGame(store, 200);
  int coins = 0;
  for (auto _ : state) store.setInt("TotalCoins", ++coins);
  benchmark::DoNotOptimize(store.dirty());
}
BENCHMARK(BM_SetIntPresentKey);

// Temporary file, fsync, rename over the store (old one kept as backup), fsync of the folder.
void BM_Flush1000Keys(benchmark::State& state) {
  ScratchFolder folder;
  engine::PreferenceStore store;
  store.open(folder.path);
  fillLikeTheGame(store, 1000);
  int coins = 0;
  for (auto _ : state) {
    store.setInt("TotalCoins", ++coins);
    if (!store.flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_Flush1000Keys)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
